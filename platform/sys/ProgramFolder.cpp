/*
 * Works out the program folder anew on each call; an empty QUOR_HOME counts as unset.
 */
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>

namespace sys {

QString programFolder()
{
    const QString home = qEnvironmentVariable("QUOR_HOME");
    QString folder = home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace sys
