/*
 * Builds the lists that tie the keys of a template to members of the report model, so that a value
 * can be written as text and read back. The helpers flagSet(), measure() and length() make the
 * entries that need more than REPORT_MEMBER: sets of named flags and numbers with limits. A read
 * returns an error message, or std::nullopt for success. Each list is a function's static, built
 * on the first call and shared by reference from then on.
 */
#include "platform/report/TemplateProperties.h"

#include <type_traits>

namespace report {

namespace {

// Each flag pairs the word used in the file with a pointer to the bool member it stands for.
template <class X> using Flags = std::vector<std::pair<QString, bool X::*>>;

// A set of Boolean members written as their names separated by spaces ("Left Top").
template <class T, class X, class Access>
TemplateProperty<T> flagSet(const QString &key, Flags<X> flags, Access access)
{
    // The first function writes and the second reads. In the first, std::nullopt means that no
    // flag is set and there is no text; in the second, it means the text was accepted.
    return {key,
            [flags, access](const T &object) -> std::optional<QString> {
                // `access` takes a non-const object; the cast is there only to call it, and the
                // value is just read here.
                const X &value = access(const_cast<T &>(object));
                QStringList names;
                // Words follow the order of `flags`, not that of the text once read: "Top Left" is
                // written back as "Left Top".
                for (const auto &[name, member] : flags)
                    if (value.*member)
                        names << name;
                return names.isEmpty() ? std::nullopt : std::optional<QString>(names.join(u' '));
            },
            [flags, access](T &object, const QString &text) -> std::optional<QString> {
                X &value = access(object);
                // All flags are cleared first because the text gives the complete set: reading
                // "Top" over a frame that has Left on leaves Top alone.
                for (const auto &[name, member] : flags)
                    value.*member = false;
                for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
                    // The match is exact, including case, so "left" is unknown. The words before
                    // an unknown one have been applied by then, so the object holds the whole set
                    // only when std::nullopt comes back.
                    const auto it = std::find_if(flags.begin(), flags.end(), [&](const auto &f) { return f.first == word; });
                    if (it == flags.end())
                        return QStringLiteral("Valor desconocido \"%1\"").arg(word);
                    value.*(it->second) = true;
                }
                return std::nullopt;
            }};
}

// A number a template can hold only within `lowest`..`highest` (in `unit`): a value outside is
// no element, band or page anyone can print, and the loader refuses it where it stands.
template <class T, class Access>
TemplateProperty<T> measure(const QString &key, Access access, double lowest, double highest, const QString &unit)
{
    // The entry from property() is kept except for `read`, which is replaced by one that applies
    // the limits.
    TemplateProperty<T> p = property<T>(key, access);
    p.read = [access, lowest, highest, unit](T &object, const QString &text) -> std::optional<QString> {
        // Decoded into a local of the member's own type, so text that fails to decode or lies out
        // of range leaves the member as it was.
        std::remove_reference_t<decltype(access(object))> value{};
        if (std::optional<QString> error = templatevalue::decode(text, value))
            return error;
        // Both limits are admitted. For columns, which start at 1, "0" fails the first comparison
        // and is refused, while 1 and `kMostColumns` pass.
        if (!(value >= lowest && value <= highest)) // a NaN is outside too
            return QStringLiteral("El valor %1 está fuera de rango: se admite de %2 a %3 %4")
                .arg(text, templatevalue::encode(lowest), templatevalue::encode(highest), unit);
        access(object) = value;
        return std::nullopt;
    };
    return p;
}

const QString kMillimetres = QStringLiteral("milímetros");

// A length: a position, a size, a margin or a line, from 0 to two metres (past any paper).
template <class T, class Access> TemplateProperty<T> length(const char *key, Access access)
{
    // The lowest value is 0, so a margin or line of 0 passes and -1 is refused.
    return measure<T>(QString::fromLatin1(key), access, 0, kLongestLength, kMillimetres);
}

// Appends the three frame entries to the list of any T that has a `frame` member, so bands and
// elements take the same keys.
template <class T> void addFrame(PropertyList<T> &list)
{
    const Flags<Frame> sides{{QStringLiteral("Left"), &Frame::left},
                             {QStringLiteral("Top"), &Frame::top},
                             {QStringLiteral("Right"), &Frame::right},
                             {QStringLiteral("Bottom"), &Frame::bottom}};
    list.push_back(flagSet<T, Frame>(QStringLiteral("frame"), sides, [](T &o) -> Frame & { return o.frame; }));
    list.push_back(REPORT_MEMBER(T, "frameColor", frame.color));
    list.push_back(length<T>("frameWidth", [](T &o) -> auto & { return o.frame.width; }));
}

} // namespace

const PropertyList<Report> &reportProperties()
{
    static const PropertyList<Report> list{REPORT_MEMBER(Report, "name", name), REPORT_MEMBER(Report, "title", title)};
    return list;
}

const PropertyList<PageSetup> &pageProperties()
{
    // Width and height use measure() with a lowest value of 1, where the margins use length(),
    // which would let a page of size 0 through.
    static const PropertyList<PageSetup> list{
        REPORT_MEMBER(PageSetup, "paper", paper),
        REPORT_MEMBER(PageSetup, "orientation", orientation),
        measure<PageSetup>(QStringLiteral("width"), [](PageSetup &p) -> auto & { return p.width; }, 1, kLongestLength, kMillimetres),
        measure<PageSetup>(QStringLiteral("height"), [](PageSetup &p) -> auto & { return p.height; }, 1, kLongestLength, kMillimetres),
        length<PageSetup>("marginLeft", [](PageSetup &p) -> auto & { return p.marginLeft; }),
        length<PageSetup>("marginTop", [](PageSetup &p) -> auto & { return p.marginTop; }),
        length<PageSetup>("marginRight", [](PageSetup &p) -> auto & { return p.marginRight; }),
        length<PageSetup>("marginBottom", [](PageSetup &p) -> auto & { return p.marginBottom; }),
        measure<PageSetup>(QStringLiteral("columns"), [](PageSetup &p) -> auto & { return p.columns; }, 1, kMostColumns,
                           QStringLiteral("columnas")),
        length<PageSetup>("columnSpace", [](PageSetup &p) -> auto & { return p.columnSpace; }),
        REPORT_MEMBER(PageSetup, "printIfEmpty", printIfEmpty),
        REPORT_MEMBER(PageSetup, "firstPageHeader", firstPageHeader),
        REPORT_MEMBER(PageSetup, "lastPageFooter", lastPageFooter),
    };
    return list;
}

const PropertyList<TableDef> &tableProperties()
{
    static const PropertyList<TableDef> list{
        REPORT_MEMBER(TableDef, "file", file),
        REPORT_MEMBER(TableDef, "filter", filter),
        REPORT_MEMBER(TableDef, "index", index),
        REPORT_MEMBER(TableDef, "master", master),
        REPORT_MEMBER(TableDef, "masterFields", masterFields),
        REPORT_MEMBER(TableDef, "detailFields", detailFields),
    };
    return list;
}

const PropertyList<LookupField> &lookupProperties()
{
    static const PropertyList<LookupField> list{
        REPORT_MEMBER(LookupField, "sourceFields", sourceFields),
        REPORT_MEMBER(LookupField, "table", table),
        REPORT_MEMBER(LookupField, "keyFields", keyFields),
        REPORT_MEMBER(LookupField, "resultField", resultField),
    };
    return list;
}

const PropertyList<QueryDef> &queryProperties()
{
    static const PropertyList<QueryDef> list{REPORT_MEMBER(QueryDef, "sql", sql)};
    return list;
}

const PropertyList<Band> &bandProperties()
{
    // The list is const once made, so a lambda called on the spot builds it in a local that
    // addFrame() can still append to.
    static const PropertyList<Band> list = [] {
        PropertyList<Band> l{
            length<Band>("height", [](Band &b) -> auto & { return b.height; }),
            REPORT_MEMBER(Band, "color", color),
            REPORT_MEMBER(Band, "enabled", enabled),
            REPORT_MEMBER(Band, "expression", expression),
            REPORT_MEMBER(Band, "dataSet", dataSet),
            REPORT_MEMBER(Band, "parent", parent),
            REPORT_MEMBER(Band, "newPage", newPage),
        };
        addFrame(l);
        return l;
    }();
    return list;
}

const PropertyList<Element> &elementProperties()
{
    static const PropertyList<Element> list = [] {
        // fontStyle touches just these four booleans, so reading it leaves the family, size and
        // colour in `e.font` alone.
        const Flags<Font> styles{{QStringLiteral("Bold"), &Font::bold},
                                 {QStringLiteral("Italic"), &Font::italic},
                                 {QStringLiteral("Underline"), &Font::underline},
                                 {QStringLiteral("StrikeOut"), &Font::strikeOut}};
        PropertyList<Element> l{
            length<Element>("left", [](Element &e) -> auto & { return e.left; }),
            length<Element>("top", [](Element &e) -> auto & { return e.top; }),
            length<Element>("width", [](Element &e) -> auto & { return e.width; }),
            length<Element>("height", [](Element &e) -> auto & { return e.height; }),
            REPORT_MEMBER(Element, "text", text),
            REPORT_MEMBER(Element, "dataSet", dataSet),
            REPORT_MEMBER(Element, "dataField", dataField),
            REPORT_MEMBER(Element, "mask", mask),
            REPORT_MEMBER(Element, "systemData", systemData),
            REPORT_MEMBER(Element, "shape", shape),
            REPORT_MEMBER(Element, "barcode", barcode),
            REPORT_MEMBER(Element, "font", font.family),
            measure<Element>(QStringLiteral("fontSize"), [](Element &e) -> auto & { return e.font.size; }, kSmallestFontSize,
                             kLargestFontSize, QStringLiteral("puntos")),
            flagSet<Element, Font>(QStringLiteral("fontStyle"), styles, [](Element &e) -> Font & { return e.font; }),
            REPORT_MEMBER(Element, "fontColor", font.color),
            REPORT_MEMBER(Element, "alignment", alignment),
            REPORT_MEMBER(Element, "wordWrap", wordWrap),
            REPORT_MEMBER(Element, "autoStretch", autoStretch),
            REPORT_MEMBER(Element, "visible", visible),
            REPORT_MEMBER(Element, "background", background),
            REPORT_MEMBER(Element, "stretchImage", stretchImage),
        };
        addFrame(l);
        return l;
    }();
    return list;
}

} // namespace report
