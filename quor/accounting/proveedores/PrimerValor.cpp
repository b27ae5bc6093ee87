/*
 * Runs SELECTs that yield a single value on the database the Movimientos table belongs to; the
 * building variants bind the building as the one value and name it in the message when the read
 * fails.
 */
#include "quor/accounting/proveedores/PrimerValor.h"

#include "common/LecturaFallida.h"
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
    return consulta.eof() ? QVariant() : consulta.value(0);
}

QVariant ValorDelEdificio(TDM1 &dm, const QString &sql, const QVariant &edificio)
{
    // A building whose row could not be read is not a building that is gone.
    try {
        return PrimerValor(dm, sql, {edificio});
    } catch (const FallaDePlanilla &falla) {
        // The exception type stays the same, so callers need one handler; the statement's own
        // message is passed along.
        throw FallaDePlanilla{NoSePudoLeer(ElEdificio(edificio), falla.mensaje)};
    }
}

QVariant PeriodoActualDelEdificio(TDM1 &dm, const QVariant &edificio)
{
    return ValorDelEdificio(dm, QStringLiteral("SELECT PERIODO FROM Edificio WHERE COD = ?"), edificio);
}
