/*
 * Computes what a building has to collect and to pay for one period and stores it in the current
 * row of Caja_Ed. CalcularEstadoCaja finds the due date of the ordinary sheet, adds up the sheets
 * due that day, then the pending cheques and invoices, and only then edits the row. Sums are kept
 * as whole ten-thousandths until they are written. The helpers throw on a failed table operation,
 * and a single catch cancels the edit, removes the filters and returns false.
 */
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/TotalesDeCaja.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "common/Dinero.h"

#include <stdexcept>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Carries no text for the user: the catch in CalcularEstadoCaja returns false without a message
// for it.
struct FallaDeTabla : std::runtime_error {
    FallaDeTabla() : std::runtime_error("tabla") {}
};

// A figure the statement cannot keep: said as it stands once the work is undone.
struct CifraRechazada : std::runtime_error {
    explicit CifraRechazada(const QString &mensaje) : std::runtime_error("cifra"), mensaje(mensaje) {}
    // The text for the user travels here, because what() holds only a fixed word.
    QString mensaje;
};

// Leaves the table on the first selected row. Selecting no rows is left to the callers, which test
// isEmpty before they loop.
void Filtrar(db::Table *t, const QString &filtro)
{
    if (!t->setFilter(filtro) || !t->setFiltered(true) || !t->first())
        throw FallaDeTabla{};
}

// The next row; a read that failed is not the end of the rows.
void Avanzar(db::Table *t)
{
    if (!t->next())
        throw FallaDeTabla{};
}

void Quitar(db::Table *t)
{
    // Results are ignored on purpose of cleanup: this also runs inside the catch, where another
    // throw would leave the remaining tables filtered.
    t->setFiltered(false);
    t->setFilter(QString());
}

// Sum of `campo` over the rows `t` selects, in ten-thousandths.
qint64 Sumar(db::Table *t, const char *campo)
{
    qint64 suma = 0;
    // Starts from the row where Filtrar left the table. Each amount is converted before adding, so
    // 10.25 and 0.10 add up as 102500 + 1000 = 103500, with no drift from binary fractions.
    for (; !t->isEmpty() && !t->eof(); Avanzar(t))
        suma += Dinero::ADiezmilesimos(t->fieldByName(q(campo))->asFloat());
    return suma;
}

void Poner(db::Table *t, const QString &campo, const QVariant &valor)
{
    // Throwing here means a rejected value abandons the whole statement instead of leaving one
    // column out.
    if (!t->fieldByName(campo)->setValue(valor))
        throw FallaDeTabla{};
}

// The statement's amount `campo` := `suma` (in ten-thousandths), a sum it may not be able to hold.
void PonerSuma(db::Table *caja, const QString &campo, qint64 suma)
{
    // The range is checked while the sum is still an integer; an empty text means that it fits.
    if (const QString fuera = SumaDeCajaFueraDeRango(*caja, campo, suma); !fuera.isEmpty())
        throw CifraRechazada{fuera};
    Poner(caja, campo, Dinero::DeDiezmilesimos(suma));
}

// "ENERO 2024" and "enero 2024" read as "Enero 2024".
QString Normalizado(const QString &periodo)
{
    const QString bajo = periodo.toLower();
    return bajo.left(1).toUpper() + bajo.mid(1);
}

} // namespace

// The statement's row is written once, with every amount, so that a failure leaves it as it was.
bool TDM1::CalcularEstadoCaja(const QString &edificio, const QString &periodo)
{
    const QList<db::Table *> filtradas{CtaEdificio, Liquidacion, Caja, Diferidos, Gastos};
    try {
        QDate vence;
        // Descriptions may be stored in either form, so "enero 2024" is looked up as "Enero 2024"
        // and then as "ENERO 2024"; the first with a valid due date wins.
        for (const QString &descripcion : {Normalizado(periodo), periodo.toUpper()}) {
            Filtrar(CtaEdificio, q("(Cuenta = 0) and (Edificio = ") + edificio + q(") and (Descripcio = ")
                                     + TextoDeFiltro(descripcion) + q(")"));
            vence = CtaEdificio->fieldByName(q("VENCE"))->asDate();
            if (vence.isValid())
                break;
        }
        if (!vence.isValid()) {
            // Only this table has been filtered so far, so it alone is restored before the early
            // return.
            Quitar(CtaEdificio);
            MensajeInformacion(q("No se encontró el vencimiento de la liquidación ordinaria\rcorrespondiente al período ") + periodo);
            return false;
        }

        // Widens the selection from the ordinary sheet (account 0) to the building's sheets of any
        // account with the same due date.
        Filtrar(CtaEdificio, q("(Edificio = ") + edificio + q(") and (Vence = ") + FechaDeFiltro(vence) + q(")"));
        struct Cuenta {
            QString nombre;
            qint64 deuda = 0, interes = 0;
            bool hay = false;
        };
        // Indexed by account number, 0 to 4; `hay` marks the accounts for which a sheet was found.
        Cuenta cuentas[5];
        qint64 reintegros = 0;
        for (; !CtaEdificio->isEmpty() && !CtaEdificio->eof(); Avanzar(CtaEdificio)) {
            const int cuenta = int(CtaEdificio->fieldByName(q("CUENTA"))->asInteger());
            // The filter is set again for each sheet, so the inner loop sees only the rows of that
            // sheet's number and account.
            Filtrar(Liquidacion, q("(Edificio = %1) and (Numero = %2) and (TipoCuenta = %3)")
                                     .arg(NumeroDeFiltro(CtaEdificio->fieldByName(q("EDIFICIO"))->asFloat()),
                                          NumeroDeFiltro(CtaEdificio->fieldByName(q("PLANILLA"))->asFloat()),
                                          NumeroDeFiltro(CtaEdificio->fieldByName(q("CUENTA"))->asFloat())));
            qint64 deuda = 0, interes = 0;
            for (; !Liquidacion->isEmpty() && !Liquidacion->eof(); Avanzar(Liquidacion)) {
                deuda += Dinero::ADiezmilesimos(Liquidacion->fieldByName(q("SALDO_ANTE"))->asFloat());
                interes += Dinero::ADiezmilesimos(Liquidacion->fieldByName(q("INTERESES"))->asFloat());
                // Accumulates across all the sheets, unlike the debt and interest, which start at
                // zero for each one.
                reintegros += Dinero::ADiezmilesimos(Liquidacion->fieldByName(q("GASTOS_EXT"))->asFloat());
            }
            // The test guards the array bounds; a sheet of account 5, say, adds to the refunds but
            // gets no columns of its own.
            if (cuenta >= 0 && cuenta <= 4)
                cuentas[cuenta] = {CtaEdificio->fieldByName(q("NOMBRE"))->asString(), deuda, interes, true};
        }

        Filtrar(Caja, q("(Edificio = ") + edificio + q(") and (Cobrado = False) and (Cheque = True)"));
        const qint64 chequesACobrar = Sumar(Caja, "MONTO_IN");
        Filtrar(Diferidos, q("(Edificio = ") + edificio + q(") and Pagado = False"));
        const qint64 chequesAPagar = Sumar(Diferidos, "Importe");
        Filtrar(Gastos, q("(Edificio = ") + edificio + q(") and Pagado = False"));
        const qint64 facturasAPagar = Sumar(Gastos, "SALDO");

        // Editing starts after all the reading, so a failed read finds the statement's row
        // untouched.
        if (!Caja_Ed->edit())
            throw FallaDeTabla{};
        for (int i = 0; i < 5; ++i) {
            if (!cuentas[i].hay)
                continue;
            // Columns are numbered from 1: account 0 goes to EXPENSAACOBRAR1 and account 4 to
            // EXPENSAACOBRAR5. Accounts without a sheet are skipped and their columns are not
            // written.
            const QString n = QString::number(i + 1);
            Poner(Caja_Ed, q("CTAACOBRARDESC") + n, cuentas[i].nombre);
            PonerSuma(Caja_Ed, q("EXPENSAACOBRAR") + n, cuentas[i].deuda);
            PonerSuma(Caja_Ed, q("PUNITORIOACOBRAR") + n, cuentas[i].interes);
        }
        PonerSuma(Caja_Ed, q("REINTEGROSACOBRAR"), reintegros);
        PonerSuma(Caja_Ed, q("CHEQUESACOBRAR"), chequesACobrar);
        PonerSuma(Caja_Ed, q("CHEQUESAPAGAR"), chequesAPagar);
        PonerSuma(Caja_Ed, q("FACTURASAPAGAR"), facturasAPagar);
        // The statement's totals refuse the post when one of them goes beyond range.
        if (!Caja_Ed->post()) {
            const db::Error &error = Caja_Ed->lastError();
            // An aborted post that brings a message is a refusal worth showing; other failures end
            // in the silent FallaDeTabla.
            if (error.kind == db::ErrorKind::Aborted && !error.message.isEmpty())
                throw CifraRechazada{error.message};
            throw FallaDeTabla{};
        }
    } catch (const std::exception &falla) {
        // The failure may have come before or after edit(), so the row is cancelled only if it is
        // not merely being browsed.
        if (Caja_Ed->state() != db::Table::State::Browse)
            Caja_Ed->cancel();
        for (db::Table *t : filtradas)
            Quitar(t);
        // Tells a rejected figure from a table failure; the box appears after the edit and the
        // filters have been undone.
        if (const auto *rechazo = dynamic_cast<const CifraRechazada *>(&falla))
            MensajeError(rechazo->mensaje);
        return false;
    }
    for (db::Table *t : filtradas)
        Quitar(t);
    return true;
}
