/*
 * Rebuilds a period's summary by reading its movements in account and rubro order and writing a
 * row whenever a group ends. The reading loop hands each movement to the control break, which
 * accumulates whole ten-thousandths and passes finished rows to the writer. The writer checks the
 * range before it touches the table. A failure at any step fills the caller's error and stops the
 * steps after it, so the commit is reached only when every row was written.
 */
#include "quor/accounting/periodos/ResumenDelPeriodo.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/periodos/CifrasDelResumen.h"
#include "quor/foundation/datos/TDM1.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Nivel = FilaDelResumen::Nivel;

// One summary row before it is written, with amounts in ten-thousandths. It also serves as the
// accumulator of the group being read.
struct Fila {
    int cuenta = 0, subcuenta = 0;
    QString detalle;
    qint64 debe = 0, haber = 0, total = 0;
    Nivel nivel = Nivel::Rubro; // a rubro's row carries its debits and credits
};

// Writes one summary row of the building and period; false with `error` filled, also when one of
// its figures is beyond what the summary can keep (named, with what to do).
bool Escribir(TDM1 &dm, int edificio, int periodo, const Fila &fila, db::Error &error)
{
    db::Table &resumen = *dm.Resumen;
    // Tested before the table enters edit or insertion, so a figure out of range leaves no pending
    // row to cancel.
    const QString fuera = FilaFueraDeRango(resumen, {fila.nivel, fila.cuenta, fila.subcuenta, fila.debe, fila.haber, fila.total},
                                           edificio, periodo, q("No se hizo el resumen"));
    if (!fuera.isEmpty()) {
        error = {db::ErrorKind::Aborted, fuera};
        return false;
    }
    // A row with the same four-part key is overwritten, so of two rows sharing a key the later one
    // stays.
    const bool existe = resumen.findKey({edificio, periodo, fila.cuenta, fila.subcuenta});
    if (!(existe ? resumen.edit() : resumen.append())) {
        error = resumen.lastError();
        return false;
    }
    // Total rows get null debits and credits rather than 0, which keeps them distinct from a rubro
    // whose debits and credits add up to 0.
    const std::pair<const char *, QVariant> valores[] = {
        {"Edificio", edificio},
        {"Periodo", periodo},
        {"Fecha", sys::Clock::today()},
        {"Cuenta", fila.cuenta},
        {"Subcuenta", fila.subcuenta},
        {"Detalle", fila.detalle},
        {"Debe", fila.nivel == Nivel::Rubro ? QVariant(Dinero::DeDiezmilesimos(fila.debe)) : QVariant()},
        {"Haber", fila.nivel == Nivel::Rubro ? QVariant(Dinero::DeDiezmilesimos(fila.haber)) : QVariant()},
        {"Total", Dinero::DeDiezmilesimos(fila.total)},
    };
    for (const auto &[campo, valor] : valores)
        resumen.fieldByName(q(campo))->setValue(valor);
    if (resumen.post())
        return true;
    error = resumen.lastError();
    resumen.cancel();
    return false;
}

// The control break over the period's movements, ordered by account and rubro.
class Corte
{
public:
    Corte(TDM1 &dm, int edificio, int periodo, const RubrosDelResumen &rubros, db::Error &error)
        : dm_(dm), edificio_(edificio), periodo_(periodo), rubros_(rubros), error_(error)
    {
    }

    // Takes the next movement, first closing whatever it ends. After (1, 10), a movement of (1,
    // 20) closes only rubro 10, while one of (2, 10) closes the rubro and then account 1.
    // Movements must arrive sorted, or a group that came back would be written again over its
    // earlier row.
    bool movimiento(int cuenta, int subcuenta, qint64 debe, qint64 haber)
    {
        if (abierto_ && (cuenta != grupo_.cuenta || subcuenta != grupo_.subcuenta)) {
            // The group closes before the account because closing it adds its balance to the
            // account's sum.
            if (!cerrarGrupo() || (cuenta != grupo_.cuenta && !cerrarCuenta()))
                return false;
        }
        if (!abierto_ || cuenta != grupo_.cuenta || subcuenta != grupo_.subcuenta) {
            grupo_ = {cuenta, subcuenta, {}, 0, 0, 0, Nivel::Rubro};
            abierto_ = true;
        }
        grupo_.debe += debe;
        grupo_.haber += haber;
        return true;
    }

    // Closes the last group and account, which no later movement does, and then writes the
    // building's total. It needs at least one movement taken before. The order matters: the
    // building's sum is complete only once the last account is closed.
    bool terminar(const QString &nombreEdificio)
    {
        return cerrarGrupo() && cerrarCuenta()
               && Escribir(dm_, edificio_, periodo_,
                           {grupo_.cuenta, rubros_.totalEdificio, q("Total ") + nombreEdificio, 0, 0, total_, Nivel::Edificio}, error_);
    }

private:
    bool cerrarGrupo()
    {
        // Credits less debits: a debit of 20000 and a credit of 50000 leave 30000, that is 3.0.
        grupo_.total = grupo_.haber - grupo_.debe;
        grupo_.detalle = grupo_.subcuenta == rubros_.transporte ? QString() : q("Subtotal %1").arg(grupo_.subcuenta);
        cuenta_ += grupo_.total;
        return Escribir(dm_, edificio_, periodo_, grupo_, error_);
    }

    bool cerrarCuenta()
    {
        const QString codigo =
            dm_.AccountsLookup->lookup(q("EDIFICIO;NUMERO"), {edificio_, grupo_.cuenta}, q("CODIGO")).toString();
        const bool escrita = Escribir(dm_, edificio_, periodo_,
                                      {grupo_.cuenta, rubros_.totalCuenta, q("Total ") + codigo, 0, 0, cuenta_, Nivel::Cuenta}, error_);
        // The account's sum passes to the building and returns to zero, so the next account starts
        // clean.
        total_ += cuenta_;
        cuenta_ = 0;
        return escrita;
    }

    TDM1 &dm_;
    int edificio_, periodo_;
    // This and the error are references to the caller's objects, which must outlive the control
    // break.
    const RubrosDelResumen &rubros_;
    db::Error &error_;
    Fila grupo_;
    // False until the first movement, so that the empty initial group is never closed and written.
    bool abierto_ = false;
    qint64 cuenta_ = 0;  // the running sum of the account's subtotals
    qint64 total_ = 0;   // the running building total
};

} // namespace

ResultadoDelResumen ConstruirResumen(TDM1 &dm, int edificio, int periodo, const QString &nombreEdificio,
                                     const RubrosDelResumen &rubros, db::Error &error,
                                     const std::function<void()> &alPaso)
{
    db::Query movimientos(dm.Database1);
    // The movement's number names its row should an amount of it be told out of range.
    movimientos.setSql(q("SELECT Cuenta, Subcuenta, Debe, Haber, NroOp FROM Movimientos WHERE Edificio = ? AND Periodo = ? "
                         "ORDER BY Cuenta, Subcuenta, NroOp"));
    movimientos.addBindValue(edificio);
    movimientos.addBindValue(periodo);
    if (!movimientos.open()) {
        error = movimientos.lastError();
        error.message = NoSePudoLeer(q("los movimientos del período"), error.message);
        return ResultadoDelResumen::Fallo;
    }
    // Returns before the deletion, so a period without movements keeps the summary rows it had.
    if (movimientos.eof())
        return ResultadoDelResumen::SinMovimientos;

    db::Transaction alcance(*dm.Database1);
    db::Query borrado(dm.Database1);
    borrado.setSql(q("DELETE FROM Resumen WHERE Edificio = ? AND Periodo = ?"));
    borrado.addBindValue(edificio);
    borrado.addBindValue(periodo);
    // The old rows are deleted only inside an active transaction; otherwise the deletion would not
    // be undone with the rest.
    bool escrito = alcance.isActive() && borrado.exec();
    // An inactive transaction means the deletion never ran, so the error comes from whichever of
    // the two failed.
    if (!escrito)
        error = alcance.isActive() ? borrado.lastError() : alcance.error();
    Corte corte(dm, edificio, periodo, rubros, error);
    for (; escrito && !movimientos.eof();) {
        // Converts each amount to whole ten-thousandths before adding, so sums gather no decimal
        // rounding: 12.5 is added as 125000.
        escrito = corte.movimiento(movimientos.value(0).toInt(), movimientos.value(1).toInt(),
                                   Dinero::ADiezmilesimos(movimientos.value(2).toDouble()),
                                   Dinero::ADiezmilesimos(movimientos.value(3).toDouble()));
        if (alPaso)
            alPaso();
        // Movements that could not all be read make no summary: one of part of them would be closed.
        if (escrito && !movimientos.next()) {
            error = movimientos.lastError();
            error.message = NoSePudoLeer(q("los movimientos del período"), error.message);
            escrito = false;
        }
    }
    // Skipped after a failure, so the totals of a partial reading are not written and the first
    // error is kept.
    escrito = escrito && corte.terminar(nombreEdificio);
    if (escrito && !alcance.commit()) {
        error = alcance.error();
        escrito = false;
    }
    dm.Resumen->refresh();
    return escrito ? ResultadoDelResumen::Escrito : ResultadoDelResumen::Fallo;
}
