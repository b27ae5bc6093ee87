#include "platform/report/TemplateProperties.h"

namespace report {

namespace {

template <class X> using Flags = std::vector<std::pair<QString, bool X::*>>;

// A set of Boolean members written as their names separated by spaces ("Left Top").
template <class T, class X, class Access>
TemplateProperty<T> flagSet(const QString &key, Flags<X> flags, Access access)
{
    return {key,
            [flags, access](const T &object) -> std::optional<QString> {
                const X &value = access(const_cast<T &>(object));
                QStringList names;
                for (const auto &[name, member] : flags)
                    if (value.*member)
                        names << name;
                return names.isEmpty() ? std::nullopt : std::optional<QString>(names.join(u' '));
            },
            [flags, access](T &object, const QString &text) -> std::optional<QString> {
                X &value = access(object);
                for (const auto &[name, member] : flags)
                    value.*member = false;
                for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
                    const auto it = std::find_if(flags.begin(), flags.end(), [&](const auto &f) { return f.first == word; });
                    if (it == flags.end())
                        return QStringLiteral("Valor desconocido \"%1\"").arg(word);
                    value.*(it->second) = true;
                }
                return std::nullopt;
            }};
}

template <class T> void addFrame(PropertyList<T> &list)
{
    const Flags<Frame> sides{{QStringLiteral("Left"), &Frame::left},
                             {QStringLiteral("Top"), &Frame::top},
                             {QStringLiteral("Right"), &Frame::right},
                             {QStringLiteral("Bottom"), &Frame::bottom}};
    list.push_back(flagSet<T, Frame>(QStringLiteral("frame"), sides, [](T &o) -> Frame & { return o.frame; }));
    list.push_back(REPORT_MEMBER(T, "frameColor", frame.color));
    list.push_back(REPORT_MEMBER(T, "frameWidth", frame.width));
}

} // namespace

const PropertyList<Report> &reportProperties()
{
    static const PropertyList<Report> list{REPORT_MEMBER(Report, "name", name), REPORT_MEMBER(Report, "title", title)};
    return list;
}

const PropertyList<PageSetup> &pageProperties()
{
    static const PropertyList<PageSetup> list{
        REPORT_MEMBER(PageSetup, "paper", paper),
        REPORT_MEMBER(PageSetup, "orientation", orientation),
        REPORT_MEMBER(PageSetup, "width", width),
        REPORT_MEMBER(PageSetup, "height", height),
        REPORT_MEMBER(PageSetup, "marginLeft", marginLeft),
        REPORT_MEMBER(PageSetup, "marginTop", marginTop),
        REPORT_MEMBER(PageSetup, "marginRight", marginRight),
        REPORT_MEMBER(PageSetup, "marginBottom", marginBottom),
        REPORT_MEMBER(PageSetup, "columns", columns),
        REPORT_MEMBER(PageSetup, "columnSpace", columnSpace),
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
    static const PropertyList<Band> list = [] {
        PropertyList<Band> l{
            REPORT_MEMBER(Band, "height", height),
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
        const Flags<Font> styles{{QStringLiteral("Bold"), &Font::bold},
                                 {QStringLiteral("Italic"), &Font::italic},
                                 {QStringLiteral("Underline"), &Font::underline},
                                 {QStringLiteral("StrikeOut"), &Font::strikeOut}};
        PropertyList<Element> l{
            REPORT_MEMBER(Element, "left", left),
            REPORT_MEMBER(Element, "top", top),
            REPORT_MEMBER(Element, "width", width),
            REPORT_MEMBER(Element, "height", height),
            REPORT_MEMBER(Element, "text", text),
            REPORT_MEMBER(Element, "dataSet", dataSet),
            REPORT_MEMBER(Element, "dataField", dataField),
            REPORT_MEMBER(Element, "mask", mask),
            REPORT_MEMBER(Element, "systemData", systemData),
            REPORT_MEMBER(Element, "shape", shape),
            REPORT_MEMBER(Element, "barcode", barcode),
            REPORT_MEMBER(Element, "font", font.family),
            REPORT_MEMBER(Element, "fontSize", font.size),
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
