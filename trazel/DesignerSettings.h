#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace sys {
class IniFile;
} // namespace sys

namespace trazel {

// What the designer's editing unit is: a quarter of a millimetre, about one screen pixel at zoom
// 100, so that the grid, the arrow steps and the smallest size read as the screen shows them.
inline constexpr double kMmPerUnit = 0.25;

// The printer chosen for the designer's own prints; never stored in a template.
struct PrinterSettings {
    QString printerName;
    int duplex = 0;
    int copies = 1;
    int bin = 0;
    int orientation = 0;
    int paperSize = 0;
    double customWidth = 0;
    double customLength = 0;

    bool operator==(const PrinterSettings &) const = default;
};

// The designer's settings, kept in the settings file "Trazel.ini" of the program folder.
struct DesignerSettings {
    // General
    bool undoEnabled = true;
    bool saveBackupFiles = true;
    QString helpFile;
    QString backupFileExtension = QStringLiteral(".BAK");
    QString reportFileExtension = QStringLiteral(".QR2");
    bool saveLoadPrinterSetup = false;
    bool useDatamodules = true;
    QString languageFile;
    // User
    bool allowBlockEdit = true;
    bool allowNewCalcFields = false;
    bool allowSqlEdit = true; // the one SELECT a template may hold
    // Editor, in editing units
    int gridSizeX = 4;
    int gridSizeY = 4;
    int keyboardMoveX = 1;
    int keyboardMoveY = 1;
    // Display
    QColor componentFrameColor = Qt::gray;
    int componentFrameStyle = int(Qt::DotLine);
    bool showComponentFrames = false;
    bool showBandNames = true;
    QColor bandNameFontColor = Qt::darkGray;
    bool ruler = true;
    QString units = QStringLiteral("mm");
    // Datafieldlist
    QRect dataFieldList;
    PrinterSettings printer;

    // Reads the sections "General", "User", "Editor", "Display", "Datafieldlist" and "Printer";
    // a key that is missing keeps its value.
    void read(const sys::IniFile &ini);
    void write(sys::IniFile &ini) const;

    bool operator==(const DesignerSettings &) const = default;
};

} // namespace trazel
