/*
 * Gives a newly accepted building the rows it cannot work without: its two expense accounts and,
 * when it has no current period, a first one. CompletarAltaDeEdificio opens the transaction and
 * drives the rest; AsegurarCuenta looks for each account and inserts it if missing, asking
 * CodigoLibre for a code, which tries CodigoDeCuenta's answer first. The building's row must
 * already be posted and current in dm.Edificios, because its code and period are read from there.
 * Every failure leaves through a return before the commit, with the reason in `error`.
 */
#include "quor/registers/reglas/AltaDeEdificio.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The table must already be inserting or editing: callers run append() or edit() first and post()
// afterwards.
void Poner(db::Table &tabla, const char *campo, const QVariant &valor)
{
    tabla.fieldByName(q(campo))->setValue(valor);
}

// The code account `cuenta` of building `edificio` gets: its own (CodigoDeCuenta) when no account
// carries it, else the first code of two letters, a digit and the account digit ("AA00", "AA10"...:
// no building's own code) that no account carries, as the accounts stand inside the write. Empty,
// with `error`, when the read fails or no code is left.
QString CodigoLibre(db::Database &base, int edificio, int cuenta, db::Error &error)
{
    QStringList candidatos;
    if (const QString propio = CodigoDeCuenta(edificio, cuenta); !propio.isEmpty())
        candidatos << propio;
    // The last digit stays that of the account in the made-up codes too: account 1 tries "AA01",
    // "AA11" up to "AA91", then "AB01".
    const QString digito = QString::number(cuenta % 10);
    for (char primera = 'A'; primera <= 'Z'; ++primera)
        for (char segunda = 'A'; segunda <= 'Z'; ++segunda)
            for (int n = 0; n < 10; ++n)
                candidatos << QString(QChar::fromLatin1(primera)) + QChar::fromLatin1(segunda) + QString::number(n) + digito;
    // Order matters: the building's own code is asked for first, and the search stops at the first
    // code with a count of 0. A failed read ends the search at once, so an unreadable table is not
    // taken for a free code.
    for (const QString &codigo : candidatos) {
        const std::optional<QVariant> usado = base.scalar(q("SELECT COUNT(*) FROM Accounts WHERE CODIGO = ?"), {codigo}, &error);
        if (error.isError() || !usado)
            return QString();
        if (usado->toInt() == 0)
            return codigo;
    }
    error = db::Error{db::ErrorKind::InvalidOperation, q("No queda un código de cuenta libre para el consorcio %1.").arg(edificio)};
    return QString();
}

// Account `cuenta` of the building, inserted when missing, under a code no other account carries.
bool AsegurarCuenta(db::Table &accounts, int edificio, int cuenta, db::Error &error)
{
    // The account is looked for through a separate cursor filtered to this building and number, so
    // the caller's `accounts` is not moved.
    CursorPropio propio(accounts.database(), accounts.tableName(),
                        q("EDIFICIO = %1 and NUMERO = %2").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)));
    db::Table &t = propio.tabla();
    bool escrito = propio.abierto();
    // An account already there is left as it is, and the function returns true without writing.
    if (escrito && t.isEmpty()) {
        const QString codigo = CodigoLibre(*accounts.database(), edificio, cuenta, error);
        if (codigo.isEmpty())
            return false;
        escrito = t.append();
        if (escrito) {
            Poner(t, "EDIFICIO", edificio);
            Poner(t, "NUMERO", cuenta);
            Poner(t, "CODIGO", codigo);
            Poner(t, "NOMBRE", cuenta == 0 ? q("Expensas ordinarias") : q("Expensas extraordinarias"));
            Poner(t, "CTACTE", false);
            escrito = t.post();
        }
    }
    // The error is copied before cancel() drops the half-made row, so that the caller gets the
    // reason of the failed step.
    if (!escrito) {
        error = t.lastError();
        t.cancel();
    }
    return escrito;
}

} // namespace

QString CodigoDeCuenta(int edificio, int cuenta)
{
    const int digitos = edificio >= 100 ? edificio - 100 : edificio;
    // The cut to four characters can drop the account digit: 205 gives "0" + "105" + "0" or "1",
    // and both accounts come out as "0105". Account 0 takes it if it is free, and account 1 then
    // falls back to the "AA01" series.
    return (q("0") + QString::number(digitos).rightJustified(2, QLatin1Char('0')) + QString::number(cuenta)).left(4);
}

bool CompletarAltaDeEdificio(TDM1 &dm, AltaDeEdificio &alta, db::Error &error)
{
    alta = {};
    db::Table &edificios = *dm.Edificios;
    const int codigo = int(edificios.fieldByName(q("COD"))->asInteger());
    db::Transaction alcance(*edificios.database());
    if (!alcance.isActive()) {
        error = alcance.error();
        return false;
    }
    // Ends a failed step on either table: keeps its error, drops the pending edit and gives the
    // false to return.
    const auto fallo = [&error](db::Table &t) {
        error = t.lastError();
        t.cancel();
        return false;
    };
    // Building 0 gets no accounts, but it still goes through the period step below.
    if (codigo != 0) {
        for (int cuenta : {0, 1})
            if (!AsegurarCuenta(*dm.Accounts, codigo, cuenta, error))
                return false;
    }
    if (edificios.fieldByName(q("PERIODO"))->isNull()) {
        CursorPropio periodos(dm.Periodos->database(), dm.Periodos->tableName(),
                              q("Edificio = %1 and Periodo = 1").arg(NumeroDeFiltro(codigo)));
        db::Table &p = periodos.tabla();
        if (!periodos.abierto())
            return fallo(p);
        if (p.isEmpty()) {
            const QString descripcion = MesAnioTexto(sys::Clock::today());
            if (!p.append())
                return fallo(p);
            Poner(p, "Edificio", codigo);
            Poner(p, "Periodo", 1);
            Poner(p, "Descripcion", descripcion);
            if (!p.post())
                return fallo(p);
            // The period row is posted first and the building is pointed at it afterwards, in the
            // caller's own table object, so its current row shows the new period at once.
            if (!edificios.edit())
                return fallo(edificios);
            Poner(edificios, "PERIODO", 1);
            if (!edificios.post())
                return fallo(edificios);
            alta = {true, descripcion};
        }
    }
    // `alta` was filled before the commit, so a failed commit empties it again: the caller is not
    // told of a period that was not written.
    if (!alcance.commit()) {
        error = alcance.error();
        alta = {};
        return false;
    }
    return true;
}
