/*
 * Exercises IniFile by writing exact bytes, changing values through its methods and comparing the
 * bytes that save() leaves. Reads and edits work on the contents held in memory, and the disk
 * changes only on save(). Lines end in CR LF when saved, whatever they ended in before. The typed
 * reads and writes are views of the same stored text.
 */
#include "platform/sys/IniFile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The file is closed when f goes out of scope, so the bytes are on disk before an IniFile opens
// the path.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

class IniFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Quor.ini"));
};

TEST_F(IniFileTest, SectionsAndKeysAreFoundWithoutRegardToCaseAndKeepTheirSpelling)
{
    writeAll(path, "[Opciones_de_impresión]\r\nTopMargin=10\r\n");
    sys::IniFile ini(path);
    // The match also folds accented letters: Ó finds ó, which a comparison limited to ASCII would
    // miss.
    EXPECT_EQ(ini.readString(QStringLiteral("OPCIONES_DE_IMPRESIÓN"), QStringLiteral("topmargin")), QStringLiteral("10"));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("opciones_de_impresión"), QStringLiteral("TOPMARGIN")));
    // An existing key is changed in place and keeps its old spelling, TopMargin; no second key is
    // added.
    ini.writeString(QStringLiteral("opciones_de_impresión"), QStringLiteral("TOPMARGIN"), QStringLiteral("12"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readAll(path), QByteArray("[Opciones_de_impresión]\r\nTopMargin=12\r\n"));
}

TEST_F(IniFileTest, SavingKeepsOrderCommentsAndUntouchedValues)
{
    // Covers a comment, sections out of alphabetical order, spaces around the equals sign, a value
    // that contains one, and a blank line between sections.
    const QByteArray original = "; settings\r\n[B]\r\nz=1\r\na = texto con = signo\r\n\r\n[A]\r\nk=v\r\n";
    writeAll(path, original);
    {
        sys::IniFile ini(path);
        EXPECT_EQ(ini.sections(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));
        EXPECT_EQ(ini.keys(QStringLiteral("b")), QStringList({QStringLiteral("z"), QStringLiteral("a")}));
        EXPECT_EQ(ini.readString(QStringLiteral("B"), QStringLiteral("a")), QStringLiteral("texto con = signo"));
        ini.writeString(QStringLiteral("B"), QStringLiteral("nueva"), QStringLiteral("x"));
        // Writing a null string to a section that does not exist creates both, with the key stored
        // as "k=".
        ini.writeString(QStringLiteral("C"), QStringLiteral("k"), QString());
        ASSERT_TRUE(ini.save());
    }
    // Only the first equals sign separates key and value, and the spaces around it are dropped.
    // The new key goes after the last key of [B], before the blank line, and the new section goes
    // at the end.
    EXPECT_EQ(readAll(path), QByteArray("; settings\r\n[B]\r\nz=1\r\na=texto con = signo\r\nnueva=x\r\n\r\n"
                                        "[A]\r\nk=v\r\n[C]\r\nk=\r\n"));
}

TEST_F(IniFileTest, TypedValuesAndTheirDefaults)
{
    // This locale writes decimals with a comma. Reading "1234.5" back below shows that the stored
    // form does not depend on the user's locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    sys::IniFile ini(path);
    ini.writeInteger(QStringLiteral("S"), QStringLiteral("entero"), -15066597);
    ini.writeBool(QStringLiteral("S"), QStringLiteral("si"), true);
    ini.writeBool(QStringLiteral("S"), QStringLiteral("no"), false);
    ini.writeFloat(QStringLiteral("S"), QStringLiteral("real"), 1234.5);
    ini.writeString(QStringLiteral("S"), QStringLiteral("dos"), QStringLiteral("2"));
    ini.writeString(QStringLiteral("S"), QStringLiteral("texto"), QStringLiteral("abc"));
    ASSERT_TRUE(ini.save());
    // The default locale is shared by the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());

    sys::IniFile back(path);
    EXPECT_EQ(back.readString(QStringLiteral("S"), QStringLiteral("real")), QStringLiteral("1234.5"));
    EXPECT_EQ(back.readString(QStringLiteral("S"), QStringLiteral("si")), QStringLiteral("1"));
    EXPECT_EQ(back.readInteger(QStringLiteral("S"), QStringLiteral("entero"), 0), -15066597);
    EXPECT_DOUBLE_EQ(back.readFloat(QStringLiteral("S"), QStringLiteral("real"), 0), 1234.5);
    EXPECT_TRUE(back.readBool(QStringLiteral("S"), QStringLiteral("si"), false));
    // The default is the opposite of the stored value, so falling back to it would be noticed.
    EXPECT_FALSE(back.readBool(QStringLiteral("S"), QStringLiteral("no"), true));
    EXPECT_TRUE(back.readBool(QStringLiteral("S"), QStringLiteral("dos"), false)); // any whole number but 0
    // Missing keys and texts that are not numbers take the default.
    EXPECT_EQ(back.readInteger(QStringLiteral("S"), QStringLiteral("texto"), 7), 7);
    EXPECT_TRUE(back.readBool(QStringLiteral("S"), QStringLiteral("texto"), true));
    EXPECT_EQ(back.readInteger(QStringLiteral("Otra"), QStringLiteral("entero"), 3), 3);
    EXPECT_EQ(back.readString(QStringLiteral("S"), QStringLiteral("falta"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    writeAll(path, "[A]\nx=1\ny=2\n[B]\nz=3\n");
    sys::IniFile ini(path);
    // Deleting ignores case as reading does: X removes x and leaves y.
    ini.deleteKey(QStringLiteral("a"), QStringLiteral("X"));
    ini.eraseSection(QStringLiteral("b"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("B")));
    ASSERT_TRUE(ini.save());
    // The input had bare LF endings; the saved file has CR LF.
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenIsReportedAndAMissingFileIsEmpty)
{
    // The folder is missing as well. Opening gives an empty file, but save() does not create
    // folders, so it returns false and leaves a reason in errorString().
    sys::IniFile ini(dir.filePath(QStringLiteral("no/existe/Quor.ini")));
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorString().isEmpty());
}

} // namespace
