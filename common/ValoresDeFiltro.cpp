#include "common/ValoresDeFiltro.h"

QString TextoDeFiltro(const QString &texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString FechaDeFiltro(const QDate &fecha)
{
    return TextoDeFiltro(fecha.toString(QStringLiteral("dd/MM/yyyy")));
}
