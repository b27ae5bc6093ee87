/*
 * Ties edits and deletions of current-account entries to the payment records that name them. Both
 * rules reduce the row to the same four-part name: a post compares its old and new forms and looks
 * for a payment only when they differ, while a deletion hands the name on to be forgotten. Either
 * one stops the write by throwing db::Abort.
 */
#include "quor/foundation/datos/EntradasConRegistro.h"

#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include "common/LecturaFallida.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The entry as a record names it: owner, account, number and date, as stored before this write.
struct Nombre {
    int propietario = 0, cuenta = 0;
    qint64 numero = 0;
    QDate fecha;
};

// With `antes` the values are those from before the edit, otherwise the current ones. Numbers are
// read as doubles and rounded, so 41.9999999 gives 42.
Nombre Guardado(const db::Table &t, bool antes)
{
    const auto valor = [&](const QString &campo) {
        const db::Field *f = t.fieldByName(campo);
        return antes ? f->oldValue() : f->value();
    };
    return {qRound(valor(u"PROPIETARI"_s).toDouble()), qRound(valor(u"CUENTA"_s).toDouble()),
            qRound64(valor(u"NROOP"_s).toDouble()), valor(u"FECHA"_s).toDate()};
}

bool Igual(const Nombre &a, const Nombre &b)
{
    return a.propietario == b.propietario && a.cuenta == b.cuenta && a.numero == b.numero && a.fecha == b.fecha;
}

} // namespace

void ConservarEntradaNombrada(db::Table &entradas)
{
    if (entradas.state() != db::Table::State::Edit)
        return;
    const Nombre antes = Guardado(entradas, true);
    // An edit that leaves the name alone, such as a new amount, ends here without looking for a
    // payment.
    if (Igual(antes, Guardado(entradas, false)))
        return;
    db::Error error;
    std::optional<PagoDeLaEntrada> pago;
    // The search goes by the old name, the one a record would still hold.
    if (!BuscarPagoDeLaEntrada(*entradas.database(), antes.propietario, antes.cuenta, antes.numero, antes.fecha, pago, &error))
        throw db::Abort{NoSePudoLeer(u"el registro del pago de esta entrada"_s, error.message)};
    if (pago)
        throw db::Abort{u"Esta entrada es parte de un pago de una red de cobranza imputado el %1, que la registró con "
                        "esa fecha junto con sus demás entradas: su fecha no se puede cambiar. Para imputar el pago en "
                        "otra fecha, borre sus entradas e ingréselas de nuevo."_s.arg(FechaCorta(antes.fecha))};
}

void OlvidarEntradaBorrada(db::Table &entradas)
{
    const Nombre entrada = Guardado(entradas, false);
    db::Error error;
    // Throwing here keeps a record from naming an entry that is gone.
    if (!OlvidarEntrada(*entradas.database(), entrada.propietario, entrada.cuenta, entrada.numero, entrada.fecha, &error))
        throw db::Abort{u"No se pudo quitar la entrada del registro de su pago: "_s + error.message + u"\rNo se borró."_s};
}
