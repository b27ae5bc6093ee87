#include "quor/collections/recibos/BusquedaDeRecibos.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"

#include <QRegularExpression>

std::optional<qint64> NumeroTecleado(const QString &texto)
{
    static const QRegularExpression entero(QStringLiteral("^\\d{1,15}$"));
    const QString limpio = texto.trimmed();
    if (!entero.match(limpio).hasMatch())
        return std::nullopt;
    return limpio.toLongLong();
}

QString FiltroPorPropietario(const QString &texto)
{
    const std::optional<qint64> codigo = NumeroTecleado(texto);
    // Two values that never match: the filter keeps its place in the list's texts (the print
    // adds to it) and lets no receipt through.
    if (!codigo)
        return QStringLiteral("1 = 0");
    return QStringLiteral("Propietario = %1").arg(NumeroDeFiltro(*codigo));
}

QString FiltroPorFecha(const QDate &fecha)
{
    return QStringLiteral("Fecha = ") + FechaDeFiltro(fecha);
}

QString FiltroPorPeriodo(int edificio, const QString &periodo)
{
    return QStringLiteral("(Fecha >= %1) and (Fecha <= %2) and (Edificio = %3)")
        .arg(FechaDeFiltro(InicioPeriodo(periodo)), FechaDeFiltro(FinPeriodo(periodo)))
        .arg(NumeroDeFiltro(edificio));
}
