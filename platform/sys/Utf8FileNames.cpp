#include "platform/sys/Utf8FileNames.h"

#include "platform/sys/Windows1252.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// Renames within the folder open as `carpeta`, never over a file of the new name.
bool renameWithoutReplacing(int carpeta, const char *from, const char *to)
{
    if (renameat2(carpeta, from, carpeta, to, RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse to replace: a name found free is taken.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat existing;
    return fstatat(carpeta, to, &existing, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT
           && renameat(carpeta, from, carpeta, to) == 0;
}

} // namespace

QStringList renameToUtf8Names(const QString &folder, const QStringList &patterns)
{
    QStringList renamed;
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir)
        return renamed;
    while (const dirent *entry = readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name.isValidUtf8())
            continue;
        struct stat file;
        if (fstatat(dirfd(dir.get()), entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode))
            continue;
        const QString readable = fromWindows1252(name.toByteArray());
        if (QDir::match(patterns, readable)
            && renameWithoutReplacing(dirfd(dir.get()), entry->d_name, readable.toUtf8().constData()))
            renamed << readable;
    }
    return renamed;
}

} // namespace sys
