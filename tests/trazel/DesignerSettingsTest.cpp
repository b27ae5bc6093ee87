/*
 * Checks that the designer's settings survive a trip through an ini file and that reading from a
 * file without them changes nothing. Both results are compared as whole objects.
 */
#include "trazel/DesignerSettings.h"

#include "platform/sys/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using trazel::DesignerSettings;

TEST(DesignerSettings, EverySectionReadsBackAsWrittenAndMissingKeysKeepTheirValues)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Trazel.ini"));
    DesignerSettings changed;
    changed.undoEnabled = false;
    changed.helpFile = QStringLiteral("Ayuda/Otra.chm");
    changed.languageFile = QStringLiteral("Espanol.ini");
    changed.allowBlockEdit = false;
    changed.gridSizeX = 8;
    changed.keyboardMoveY = 3;
    changed.componentFrameColor = QColor(0x12, 0x34, 0x56);
    changed.showComponentFrames = true;
    changed.dataFieldList = QRect(5, 6, 200, 300);
    changed.printer.printerName = QStringLiteral("Oficina");
    changed.printer.copies = 2;
    changed.printer.customWidth = 215.5;
    {
        // The writer's IniFile is gone at the end of this block; the file is then opened again, so
        // the values read come from disk.
        sys::IniFile ini(path);
        changed.write(ini);
        ASSERT_TRUE(ini.save());
    }
    const sys::IniFile ini(path);
    for (const char *section : {"General", "User", "Editor", "Display", "Datafieldlist", "Printer"})
        EXPECT_TRUE(ini.sectionExists(QString::fromLatin1(section))) << section;
    EXPECT_EQ(ini.readInteger(QStringLiteral("Editor"), QStringLiteral("GridSizeX"), 0), 8);
    // Starts from the defaults, so a setting that was not written or not read shows as a
    // difference.
    DesignerSettings read;
    read.read(ini);
    EXPECT_EQ(read, changed);

    DesignerSettings fromNothing;
    // The file does not exist, so no key is found and the defaults stay.
    fromNothing.read(sys::IniFile(folder.filePath(QStringLiteral("NoExiste.ini"))));
    EXPECT_EQ(fromNothing, DesignerSettings());
}
