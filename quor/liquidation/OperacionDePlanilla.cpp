/*
 * Turns the table layer's error results into FallaDePlanilla exceptions, so a sequence of writes
 * stops at the first failure. Callers create an OperacionDePlanilla, write with Poner and Grabar,
 * and call confirmar last.
 */
#include "quor/liquidation/OperacionDePlanilla.h"

#include "quor/foundation/datos/TDM1.h"

namespace {

db::Database &BaseDe(TDM1 &dm)
{
    if (!dm.Database1)
        throw FallaDePlanilla{QStringLiteral("Las tablas no están abiertas.")};
    return *dm.Database1;
}

} // namespace

// BaseDe runs before the transaction is built, so closed tables throw instead of dereferencing a
// null pointer.
OperacionDePlanilla::OperacionDePlanilla(TDM1 &dm) : transaccion_(BaseDe(dm))
{
    if (!transaccion_.isActive())
        throw FallaDePlanilla{transaccion_.error().message};
}

void OperacionDePlanilla::confirmar()
{
    if (!transaccion_.commit())
        throw FallaDePlanilla{transaccion_.error().message};
}

void Grabar(db::Table &tabla)
{
    if (tabla.post())
        return;
    // Copied before cancel, which could replace the table's last error.
    const db::Error error = tabla.lastError();
    if (tabla.state() == db::Table::State::Edit || tabla.state() == db::Table::State::Insert)
        tabla.cancel();
    // An aborted post still throws, but with an empty message.
    throw FallaDePlanilla{error.kind == db::ErrorKind::Aborted ? QString() : error.message};
}

void Poner(db::Table &tabla, const char *campo, const QVariant &valor)
{
    if (!tabla.fieldByName(QString::fromLatin1(campo))->setValue(valor))
        throw FallaDePlanilla{tabla.lastError().message};
}
