#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// Qt names files in UTF-8 and leaves out of every folder listing a file whose name is not UTF-8,
// such as a name another program wrote in Windows-1252: that file can be neither shown nor
// opened. Each regular file of `folder` whose name is not UTF-8 and, read in Windows-1252,
// matches one of `patterns` (wildcards, as a file dialog's filter takes them) gets that reading
// as its name, unless a file already has it. Returns the names given.
QStringList renameToUtf8Names(const QString &folder, const QStringList &patterns);

} // namespace sys
