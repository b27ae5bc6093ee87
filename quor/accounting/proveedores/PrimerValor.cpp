#include "quor/accounting/proveedores/PrimerValor.h"

#include "platform/db/sql/Query.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

QVariant PrimerValor(TDM1 &dm, const QString &sql, const QVariantList &valores)
{
    db::Query consulta(dm.Movimientos->database());
    consulta.setSql(sql);
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    if (!consulta.open())
        throw FallaDePlanilla{consulta.lastError().message};
    return consulta.recordCount() == 0 ? QVariant() : consulta.value(0);
}

QVariant PeriodoActualDelEdificio(TDM1 &dm, const QVariant &edificio)
{
    return PrimerValor(dm, QStringLiteral("SELECT PERIODO FROM Edificio WHERE COD = ?"), {edificio});
}
