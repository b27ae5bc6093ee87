/*
 * Gives the folder named by QUOR_HOME, or the executable's own when that is unset or empty, ending
 * in a slash.
 */
#include "trazel/ProgramFolder.h"

#include <QCoreApplication>

namespace trazel {

QString programFolder()
{
    const QString home = qEnvironmentVariable("QUOR_HOME");
    QString folder = home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace trazel
