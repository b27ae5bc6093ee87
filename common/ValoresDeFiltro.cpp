#include "common/ValoresDeFiltro.h"

#include <cmath>

QString TextoDeFiltro(const QString &texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString FechaDeFiltro(const QDate &fecha)
{
    return TextoDeFiltro(fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

QString NumeroDeFiltro(double numero)
{
    // Beyond 2^53 every double is whole, and the widest code of the tables is far below it.
    constexpr double MayorEntero = 9007199254740992.0;
    if (std::trunc(numero) == numero && std::fabs(numero) <= MayorEntero)
        return QString::number(qint64(numero));
    return QString::number(numero, 'f', 4);
}
