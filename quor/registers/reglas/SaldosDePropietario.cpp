/*
 * Keeps the balance rows in step with their owners: it creates the two initial accounts, removes
 * them with the owner and adds up what a balance table shows. Inserting and summing work through
 * cursors of their own, opened from the caller's table, while deleting goes as a list of
 * statements through EjecutarSentencias.
 */
#include "quor/registers/reglas/SaldosDePropietario.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/SaldoNuevo.h"
#include "quor/registers/reglas/Sentencias.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

bool AsegurarSaldosDePropietario(db::Table &saldos, double propietario, int edificio, db::Error &error)
{
    // The code arrives as a double; the cast gives the filter a whole number.
    const QString deUno = q("PROPIETARI = %1").arg(NumeroDeFiltro(qint64(propietario)));
    return EscribirEnCursorPropio(saldos, deUno, [&](db::Table &t) {
        for (int cuenta : {0, 1}) {
            // An account already present is skipped, so calling this again for the same owner adds
            // no second row.
            if (t.lookup(q("CUENTA"), {cuenta}, q("CUENTA")).isValid())
                continue;
            // A row that could not be read is not a missing one: adding it would make a second.
            if (t.lastError().isError() || !t.append())
                return false;
            LlenarSaldoNuevo(t, {propietario, cuenta, edificio, NombreDeCuentaInicial(cuenta), sys::Clock::today()});
            if (!t.post())
                return false;
        }
        return true;
    }, error);
}

bool BorrarPropietario(const std::shared_ptr<db::Database> &base, double propietario, bool conSaldos, db::Error &error)
{
    QList<Sentencia> sentencias;
    // The dependent rows are handled before the owner itself; without `conSaldos` the list holds
    // just the last DELETE.
    if (conSaldos)
        sentencias << Sentencia{q("DELETE FROM Saldos WHERE PROPIETARI = ?"), {propietario}}
                   << Sentencia{q("DELETE FROM CtaCte WHERE PROPIETARI = ?"), {propietario}}
                   << PagosSinPropietario(q("= ?"), {propietario});
    sentencias << Sentencia{q("DELETE FROM Propieta WHERE COD = ?"), {propietario}};
    return EjecutarSentencias(base, sentencias, error);
}

TotalesDeSaldos SumarSaldos(db::Table &saldos)
{
    TotalesDeSaldos totales;
    // A filter text can be set while filtering is off, so it is carried over only when active;
    // otherwise the sums would leave out rows the caller sees.
    CursorPropio propio(saldos.database(), saldos.tableName(), saldos.isFiltered() ? saldos.filter() : QString());
    RecorrerFilas(propio, q("los saldos de los propietarios"), [&totales](db::Table &t) {
        totales.expensas += t.fieldByName(q("SALDO_E"))->asFloat();
        totales.intereses += t.fieldByName(q("SALDO_I"))->asFloat();
        totales.gastos += t.fieldByName(q("SALDO_G"))->asFloat();
    });
    return totales;
}
