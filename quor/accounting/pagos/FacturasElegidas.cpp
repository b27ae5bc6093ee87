/*
 * Sums the balances of the chosen invoices and names their buildings in a filter.
 */
#include "quor/accounting/pagos/FacturasElegidas.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"

#include <QStringList>

qint64 TotalSeleccionado(const QList<FacturaElegida> &elegidas)
{
    qint64 total = 0;
    for (const FacturaElegida &f : elegidas)
        total += Dinero::ADiezmilesimos(f.saldo);
    return total;
}

QString FiltroEdificiosSeleccionados(const QList<FacturaElegida> &elegidas)
{
    QStringList terminos;
    for (const FacturaElegida &f : elegidas)
        terminos << QStringLiteral("(Edificio = %1)").arg(NumeroDeFiltro(f.edificio));
    return terminos.join(QStringLiteral(" or "));
}
