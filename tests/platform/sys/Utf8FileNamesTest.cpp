/*
 * Makes files in a temporary folder with raw Windows-1252 bytes in their names, runs the renaming
 * over them and checks which names changed. C calls make and look for those files, since a QString
 * path could not spell such bytes. What keeps its old name is removed by hand at the end.
 */
#include "platform/sys/Utf8FileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file of `bytes` whose name, in the folder, is `name` byte for byte.
bool writeRaw(const QTemporaryDir &dir, const QByteArray &name, const QByteArray &bytes)
{
    std::FILE *f = std::fopen((QFile::encodeName(dir.path()) + '/' + name).constData(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    // The close comes first so that it happens after a short write too, and a failed flush counts
    // as failure.
    return std::fclose(f) == 0 && written;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(Utf8FileNames, NamesInWindows1252ThatThePatternsTakeAreGivenInUtf8WithoutReplacingAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeRaw(dir, "Cobranza\xE9.txt", "one"));
    // The last letter is written \x61 because a plain "a" would be read as one more hex digit of
    // \xF1.
    ASSERT_TRUE(writeRaw(dir, "Pe\xF1\x61.txt", "two"));
    // 0xF1 is ñ, C3 B1 in UTF-8, so the file above would need this very name.
    ASSERT_TRUE(writeRaw(dir, "Pe\xC3\xB1\x61.txt", "already there"));
    ASSERT_TRUE(writeRaw(dir, "Informe\x80.pdf", "not taken"));
    // A folder matching *.txt, with a byte to convert, that must keep its name.
    ASSERT_EQ(mkdir((QFile::encodeName(dir.path()) + "/Carpeta\xE9.txt").constData(), 0700), 0);

    const QStringList renamed = sys::renameToUtf8Names(dir.path(), {QStringLiteral("*.txt"), QStringLiteral("*.305")});

    EXPECT_EQ(renamed, QStringList{QStringLiteral("Cobranzaé.txt")});
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("Cobranzaé.txt"))), "one");
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("Peña.txt"))), "already there");
    // What was not renamed stays, unseen by Qt, as it was.
    struct stat left;
    EXPECT_EQ(stat((QFile::encodeName(dir.path()) + "/Pe\xF1\x61.txt").constData(), &left), 0);
    EXPECT_EQ(stat((QFile::encodeName(dir.path()) + "/Informe\x80.pdf").constData(), &left), 0);
    EXPECT_EQ(stat((QFile::encodeName(dir.path()) + "/Carpeta\xE9.txt").constData(), &left), 0);
    EXPECT_TRUE(sys::renameToUtf8Names(dir.path() + QStringLiteral("/none"), {QStringLiteral("*")}).isEmpty());
    // The temporary folder cannot see them either to remove them.
    for (const char *name : {"/Pe\xF1\x61.txt", "/Informe\x80.pdf"})
        std::remove((QFile::encodeName(dir.path()) + name).constData());
    rmdir((QFile::encodeName(dir.path()) + "/Carpeta\xE9.txt").constData());
}

} // namespace
