/*
 * Moves the designer's settings between memory and the settings file through one table that binds
 * a section and key to the address of a member. Reading and writing walk the same table, and the
 * member's type picks the matching IniFile call, so a setting added to the table is both loaded
 * and saved. The rectangle of the data-field list is four integers in a section of its own and is
 * handled apart from the table, once in each direction.
 */
#include "trazel/DesignerSettings.h"

#include "platform/sys/IniFile.h"

#include <variant>
#include <vector>

namespace trazel {

namespace {

// One key of the settings file bound to one member, so reading and writing list the keys once.
struct Key {
    // The table fills these with string literals, so the plain pointers stay valid for the whole
    // run.
    const char *section;
    const char *key;
    // The pointer's type selects the conversion in read() and write(); a type added here needs a
    // branch of its own in both, or it falls into the colour branch.
    std::variant<bool *, int *, double *, QString *, QColor *> value;
};

// The entries point into `m` itself, so the result may be used only while `m` lives and stays in
// place.
std::vector<Key> keysOf(DesignerSettings &m)
{
    PrinterSettings &p = m.printer;
    return {
        {"General", "UndoEnabled", &m.undoEnabled},
        {"General", "SaveBackupFiles", &m.saveBackupFiles},
        {"General", "Helpfile", &m.helpFile},
        {"General", "BackupFileExtension", &m.backupFileExtension},
        {"General", "ReportFileExtension", &m.reportFileExtension},
        {"General", "SaveLoadPrinterSetup", &m.saveLoadPrinterSetup},
        {"General", "UseDatamodules", &m.useDatamodules},
        {"General", "Languagefile", &m.languageFile},
        {"User", "AllowBlockEdit", &m.allowBlockEdit},
        {"User", "AllowNewCalcFields", &m.allowNewCalcFields},
        {"User", "AllowSQLEdit", &m.allowSqlEdit},
        {"Editor", "GridSizeX", &m.gridSizeX},
        {"Editor", "GridSizeY", &m.gridSizeY},
        {"Editor", "KeyboardMoveX", &m.keyboardMoveX},
        {"Editor", "KeyboardMoveY", &m.keyboardMoveY},
        {"Display", "ComponentFrameColor", &m.componentFrameColor},
        {"Display", "ComponentFrameStyle", &m.componentFrameStyle},
        {"Display", "ShowComponentFrames", &m.showComponentFrames},
        {"Display", "ShowBandNames", &m.showBandNames},
        {"Display", "BandNameFont.Color", &m.bandNameFontColor},
        {"Display", "QReport.Page.Ruler", &m.ruler},
        {"Display", "Units", &m.units},
        {"Printer", "PrinterName", &p.printerName},
        {"Printer", "Duplex", &p.duplex},
        {"Printer", "PrinterCopies", &p.copies},
        {"Printer", "PrinterBin", &p.bin},
        {"Printer", "PageOrientation", &p.orientation},
        {"Printer", "PaperSize", &p.paperSize},
        {"Printer", "CustomPaperWidth", &p.customWidth},
        {"Printer", "CustomPaperLength", &p.customLength},
    };
}

QString text(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

void DesignerSettings::read(const sys::IniFile &ini)
{
    for (const Key &k : keysOf(*this)) {
        const QString section = text(k.section), key = text(k.key);
        // Values set before the call act as the defaults: without GridSizeX in the file, a new
        // settings object keeps its 4.
        if (!ini.valueExists(section, key))
            continue;
        std::visit(
            [&](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                // Only the branch for the member's type is compiled, which lets one lambda assign
                // to all five types. A colour is taken only when its text parses; otherwise the
                // former colour stays.
                if constexpr (std::is_same_v<T, bool>)
                    *member = ini.readBool(section, key, *member);
                else if constexpr (std::is_same_v<T, int>)
                    *member = ini.readInteger(section, key, *member);
                else if constexpr (std::is_same_v<T, double>)
                    *member = ini.readFloat(section, key, *member);
                else if constexpr (std::is_same_v<T, QString>)
                    *member = ini.readString(section, key, *member);
                else if (const QColor color(ini.readString(section, key)); color.isValid())
                    *member = color;
            },
            k.value);
    }
    const QString list = QStringLiteral("Datafieldlist");
    // A missing number falls back to the present rectangle. The new one is complete before it is
    // assigned, so the fallbacks come from the old rectangle.
    dataFieldList = QRect(ini.readInteger(list, QStringLiteral("Left"), dataFieldList.left()),
                          ini.readInteger(list, QStringLiteral("Top"), dataFieldList.top()),
                          ini.readInteger(list, QStringLiteral("Width"), dataFieldList.width()),
                          ini.readInteger(list, QStringLiteral("Height"), dataFieldList.height()));
}

// Stores the whole table, also keys the file did not have, so settings still at their defaults are
// written out too.
void DesignerSettings::write(sys::IniFile &ini) const
{
    // The keys are only read here.
    for (const Key &k : keysOf(const_cast<DesignerSettings &>(*this))) {
        const QString section = text(k.section), key = text(k.key);
        std::visit(
            [&](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                // A colour goes out through name() as #rrggbb, which read() can parse back: the
                // default Qt::gray becomes "#a0a0a4". Transparency is not part of that text.
                if constexpr (std::is_same_v<T, bool>)
                    ini.writeBool(section, key, *member);
                else if constexpr (std::is_same_v<T, int>)
                    ini.writeInteger(section, key, *member);
                else if constexpr (std::is_same_v<T, double>)
                    ini.writeFloat(section, key, *member);
                else if constexpr (std::is_same_v<T, QString>)
                    ini.writeString(section, key, *member);
                else
                    ini.writeString(section, key, member->name());
            },
            k.value);
    }
    const QString list = QStringLiteral("Datafieldlist");
    // Width and height are stored, not right and bottom, to suit the QRect constructor in read();
    // QRect's right() is left + width - 1, so 10 and 200 would give 209.
    ini.writeInteger(list, QStringLiteral("Top"), dataFieldList.top());
    ini.writeInteger(list, QStringLiteral("Left"), dataFieldList.left());
    ini.writeInteger(list, QStringLiteral("Height"), dataFieldList.height());
    ini.writeInteger(list, QStringLiteral("Width"), dataFieldList.width());
}

} // namespace trazel
