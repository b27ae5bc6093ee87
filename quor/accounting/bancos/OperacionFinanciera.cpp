/*
 * Books a transfer as two movements that differ only in account, building, period and side. The
 * amount check and the rubro lookup come before the operation opens, so neither refusal has
 * anything to undo.
 */
#include "quor/accounting/bancos/OperacionFinanciera.h"

#include "quor/accounting/contable/AsientoDelLibro.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

Operacion RegistrarOperacionFinanciera(TDM1 &dm, const OperacionFinanciera &o, const QDateTime &cuando)
{
    ExigirImporteQueMueve(o.monto);
    // Matched as stored: a rubro written in another case is not this one.
    const QVariant rubro =
        PrimerValor(dm, QStringLiteral("SELECT CODIGO FROM Rubros WHERE DESCRIPCION = ? ORDER BY CODIGO"), {QStringLiteral("OPERACIONES FINANCIERAS")});
    if (!rubro.isValid())
        return Operacion::SinRubro;
    OperacionDePlanilla operacion(dm);
    // Movimientos is shared with windows that filter it, so the filter goes off before rows are
    // added.
    dm.Movimientos->setFiltered(false);
    // The last two figures are debe and haber: 500 goes in as 500 and 0 here, as 0 and 500 below.
    Asentar(dm, {o.edificioDebito, PeriodoActualDelEdificio(dm, o.edificioDebito), o.cuentaDebito, rubro, {}, o.monto, 0}, o.detalle, cuando);
    Asentar(dm, {o.edificioCredito, PeriodoActualDelEdificio(dm, o.edificioCredito), o.cuentaCredito, rubro, {}, 0, o.monto}, o.detalle, cuando);
    operacion.confirmar();
    return Operacion::Hecha;
}
