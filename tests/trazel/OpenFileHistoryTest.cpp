/*
 * Checks the list of recently opened templates: its order, its limit of five, and how it is kept
 * in the History section of an ini file.
 */
#include "trazel/OpenFileHistory.h"

#include "platform/sys/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using trazel::OpenFileHistory;

// The empty name is ignored, and A.qr2 takes the place of a.QR2, since case does not count. After
// e.QR2 the list is e, d, A, c, b; f.QR2 then pushes out b.
TEST(OpenFileHistory, KeepsFiveFilesMostRecentFirstEachOnce)
{
    OpenFileHistory history;
    for (const char *file : {"a.QR2", "b.QR2", "", "c.QR2", "A.qr2", "d.QR2", "e.QR2", "f.QR2"})
        history.add(QString::fromLatin1(file));
    EXPECT_EQ(history.files(), QStringList({"f.QR2", "e.QR2", "d.QR2", "A.qr2", "c.QR2"}));
    // The index counts from zero and the number shown from one.
    EXPECT_EQ(history.menuText(1), QStringLiteral("&2 e.QR2"));
    history.remove(QStringLiteral("D.QR2"));
    EXPECT_EQ(history.files(), QStringList({"f.QR2", "e.QR2", "A.qr2", "c.QR2"}));
}

// History3 is missing, so reading stops after two files. Adding one makes three: they are written
// as History1 to History3, and the old History4 and History5 are deleted.
TEST(OpenFileHistory, ReadsUpToTheFirstEmptyKeyAndDeletesTheKeysPastTheList)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Trazel.ini"));
    {
        sys::IniFile ini(path);
        ini.writeString(QStringLiteral("History"), QStringLiteral("History1"), QStringLiteral("/r/uno.QR2"));
        ini.writeString(QStringLiteral("History"), QStringLiteral("History2"), QStringLiteral("/r/dos.QR2"));
        ini.writeString(QStringLiteral("History"), QStringLiteral("History4"), QStringLiteral("/r/cuatro.QR2"));
        ini.writeString(QStringLiteral("History"), QStringLiteral("History5"), QStringLiteral("/r/cinco.QR2"));
        ASSERT_TRUE(ini.save());
    }
    sys::IniFile ini(path);
    OpenFileHistory history;
    history.read(ini);
    EXPECT_EQ(history.files(), QStringList({"/r/uno.QR2", "/r/dos.QR2"}));
    history.add(QStringLiteral("/r/tres.QR2"));
    history.write(ini);
    EXPECT_EQ(ini.keys(QStringLiteral("History")), QStringList({"History1", "History2", "History3"}));
    EXPECT_EQ(ini.readString(QStringLiteral("History"), QStringLiteral("History1")), QStringLiteral("/r/tres.QR2"));
    EXPECT_EQ(ini.readString(QStringLiteral("History"), QStringLiteral("History3")), QStringLiteral("/r/dos.QR2"));
}
