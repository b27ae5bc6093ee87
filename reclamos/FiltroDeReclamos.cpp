/*
 * Turns the main window's choices into one filter text and picks the grid's colours for a claim's
 * number and state. The filter gathers one condition for each choice made and joins them; the
 * state always gives one, so the text is never empty.
 */
#include "reclamos/FiltroDeReclamos.h"

#include "common/ValoresDeFiltro.h"
#include "reclamos/NombreCopiado.h"

#include <QStringList>

QString FiltroDeReclamos(const FiltrosDeReclamos &filtros)
{
    QStringList condiciones;
    if (filtros.edificio >= 0)
        condiciones << QStringLiteral("(Edificio_Cod = %1)").arg(NumeroDeFiltro(filtros.edificio));
    if (filtros.estado == u"Fotos")
        condiciones << QStringLiteral("(Fotos <> '')");
    else if (filtros.estado == u"Todos")
        condiciones << QStringLiteral("(Estado <> 'Terminado')");
    else
        condiciones << QStringLiteral("(Estado = %1)").arg(TextoDeFiltro(filtros.estado));
    if (filtros.proveedor != u"Todos")
        condiciones << CondicionDeNombreCopiado(QStringLiteral("Proveedor"), filtros.proveedor);
    // A record with a parent is a sub-problem: code 12 under parent 3 looks for 12 in SUBPROBLEMA,
    // without a parent in PROBLEMA.
    if (const std::optional<TProblemas> &p = filtros.problema)
        condiciones << QStringLiteral("(%1 = %2)").arg(p->Padre != 0 ? QStringLiteral("SUBPROBLEMA") : QStringLiteral("PROBLEMA"))
                           .arg(NumeroDeFiltro(p->Codigo));
    return condiciones.join(QStringLiteral(" and "));
}

std::optional<QColor> FondoDelNumero(const QDate &vencimiento, const QDateTime &ahora, bool seleccionada)
{
    const QDateTime control = vencimiento.startOfDay();
    // Red is tested first because such claims would pass the yellow test too. With a control date
    // of 1 March, yellow starts on the 1st at 00:00 and red on the 8th.
    if (!vencimiento.isValid() || control.addDays(7) <= ahora)
        return seleccionada ? QColor(255, 128, 128) : QColor(255, 0, 0);
    if (control <= ahora)
        return seleccionada ? QColor(210, 200, 0) : QColor(255, 255, 0);
    return std::nullopt;
}

QColor ColorDelEstado(const QString &estado)
{
    if (estado == u"Pendiente")
        return QColor(255, 0, 0);
    if (estado == u"Iniciado")
        return QColor(0, 128, 0);
    if (estado == u"Cancelado")
        return QColor(255, 0, 255);
    // An invalid colour means the state has none of its own, as with "Terminado".
    return QColor();
}
