/*
 * Runs one SQL statement in a separate program, waits for it to end and returns the last line it
 * printed.
 */
#include "tests/reclamos/OtraEstacion.h"
#include "tests/support/EsperaDeProgramas.h"

#include <QProcess>

QString OtraEstacion(const QString &carpeta, const QString &sql)
{
    QProcess otra;
    otra.start(QStringLiteral(QUOR_OTRA_ESTACION), {carpeta, sql});
    if (!Termina(otra))
        return QStringLiteral("no terminó");
    return QString::fromUtf8(otra.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1);
}
