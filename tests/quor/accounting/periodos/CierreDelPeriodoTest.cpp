/*
 * Exercises the two steps that end an accounting period, first the summary of its movements and
 * then the closing, against a real database in a test folder. ConstruirResumen adds the movements
 * up by rubro, account and building into Resumen; CerrarPeriodo relies on that summary to write
 * the cash statement in Caja_ed, mark the movements closed, open the next period and carry each
 * balance into it. Balances are credits less debits throughout. Several tests check the opposite
 * as well: when the closing is refused or fails, those same tables must be as they were.
 */
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/periodos/CierreDelPeriodo.h"
#include "tests/OtraSesion.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/NoticesTold.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5 in its period 1 ("Enero 2026"), its account 0 coded "0050", the bank account 1001,
// and the rubros the closing reads: "TRANSPORTE" 2, "TOTAL CUENTA" 3, "TOTAL EDIFICIO" 4,
// "SALDO INICIAL" 8, "EXPENSAS" 10, "PUNITORIOS" 11, "MANTENIMIENTO" 20 (not reserved).
class Cierre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The record is found, put into edit, changed and posted in that order, as the field
        // setter works on the current record. Each step is asserted, since a fixture set up by
        // halves would make every figure below misleading.
        ASSERT_TRUE(dm().Accounts->findKey({5, 0}));
        ASSERT_TRUE(dm().Accounts->edit());
        dm().Accounts->fieldByName(q("CODIGO"))->setValue(q("0050"));
        ASSERT_TRUE(dm().Accounts->post());
        // CTACTE is set only on this account, the bank's.
        AgregarFila(dm().Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1001}, {"CODIGO", q("1001")}, {"NOMBRE", q("Banco")},
                                 {"CTACTE", true}});
        for (const auto &[codigo, rubro] : {std::pair{2, "TRANSPORTE"}, std::pair{3, "TOTAL CUENTA"},
                                            std::pair{4, "TOTAL EDIFICIO"}, std::pair{8, "SALDO INICIAL"},
                                            std::pair{10, "EXPENSAS"}, std::pair{11, "PUNITORIOS"},
                                            std::pair{20, "MANTENIMIENTO"}})
            AgregarFila(dm().Rubros, {{"CODIGO", codigo}, {"DESCRIPCION", q(rubro)}});
    }

    TDM1 &dm() { return carpeta.dm(); }
    // Adds one movement of building 5, with the rubro in Subcuenta. Debits and credits are both
    // given as positive amounts, so an expense of 400 is (400, 0) and an income of 1000 is (0,
    // 1000).
    void movimiento(int cuenta, int rubro, double debe, double haber, int periodo = 1)
    {
        AgregarFila(dm().Movimientos, {{"Edificio", 5}, {"Periodo", periodo}, {"Cuenta", cuenta}, {"Subcuenta", rubro},
                                    {"Debe", debe}, {"Haber", haber}});
    }
    // For summaries that should end without an error: a message in `error` fails the test here. A
    // test that expects a failure has to call ConstruirResumen itself.
    ResultadoDelResumen resumir(int periodo = 1)
    {
        db::Error error;
        const ResultadoDelResumen hecho =
            ConstruirResumen(dm(), 5, periodo, q("Consorcio de prueba"), rubros.resumen, error);
        EXPECT_TRUE(error.message.isEmpty()) << error.message.toStdString();
        return hecho;
    }
    // Period n is the n-th month of 2026.
    ResultadoDelCierre cerrar(db::Error &error, int periodo = 1)
    {
        // The closing needs the name of the next month too, so `periodo` may go from 1 to 4: with
        // 4, mes(5) is the fifth and last name of the array.
        const auto mes = [](int n) { return q("%1 2026").arg(q(std::array{"Enero", "Febrero", "Marzo", "Abril", "Mayo"}[n - 1])); };
        return CerrarPeriodo(dm(), {5, periodo, mes(periodo), mes(periodo + 1)}, rubros, error);
    }
    // Gives the single value of a query. When the query yields none, the result is a null
    // QVariant, which reads as 0, as an empty text, or as null through isNull().
    QVariant valor(const char *sql, const QVariantList &valores = {})
    {
        return dm().Database1->scalar(q(sql), valores).value_or(QVariant());
    }
    // Reads one column of a summary row of period 1. The column's name is put into the text of the
    // query because SQL binds only values, not names. A row that does not exist reads as 0, so an
    // expected 0 would prove nothing here.
    double resumen(int cuenta, int subcuenta, const char *campo = "Total")
    {
        return valor(qPrintable(q("SELECT %1 FROM Resumen WHERE Edificio = 5 AND Periodo = 1 AND Cuenta = ? AND Subcuenta = ?")
                                    .arg(q(campo))),
                     {cuenta, subcuenta})
            .toDouble();
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    // These numbers have to agree with the codes SetUp stores in Rubros; std::nullopt leaves a
    // rubro undefined. The first group is the one handed to ConstruirResumen, the whole to
    // CerrarPeriodo.
    const RubrosDelCierre rubros{{2, 3, 4}, 8, 10, std::nullopt, 11, std::nullopt, std::nullopt};
    // The day after January ends. The closing stamps this date in Cierre, while the dates of the
    // cash statement come from the period itself.
    sys::Clock::Override reloj{QDate(2026, 2, 1)};
};

} // namespace

TEST_F(Cierre, ATransportAndAnExpenseSummariseAndCloseIntoTheNextPeriod)
{
    // The smallest period that closes: a balance brought in of 1000 and an expense of 400, which
    // leave 600.
    movimiento(0, 2, 0, 1000);
    movimiento(0, 20, 400, 0);
    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    EXPECT_DOUBLE_EQ(resumen(0, 2), 1000);
    EXPECT_EQ(valor("SELECT Detalle FROM Resumen WHERE Subcuenta = 2").toString(), QString());
    // Total is credit less debit, 0 - 400 = -400, while the Debe column keeps the plain 400.
    EXPECT_DOUBLE_EQ(resumen(0, 20), -400);
    EXPECT_DOUBLE_EQ(resumen(0, 20, "Debe"), 400);
    EXPECT_EQ(valor("SELECT Detalle FROM Resumen WHERE Subcuenta = 20").toString(), q("Subtotal 20"));
    // Rubro 3 holds the account's total, 1000 - 400 = 600, and rubro 4 the building's. With a
    // single account in use the two agree.
    EXPECT_DOUBLE_EQ(resumen(0, 3), 600);
    EXPECT_EQ(valor("SELECT Detalle FROM Resumen WHERE Subcuenta = 3").toString(), q("Total 0050"));
    EXPECT_DOUBLE_EQ(resumen(0, 4), 600);
    EXPECT_EQ(valor("SELECT Detalle FROM Resumen WHERE Subcuenta = 4").toString(), q("Total Consorcio de prueba"));

    db::Error error;
    ASSERT_EQ(cerrar(error), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    const auto estado = [this](const char *campo) {
        return valor(qPrintable(q("SELECT %1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 1").arg(q(campo))));
    };
    EXPECT_DOUBLE_EQ(estado("SALDO_IN").toDouble(), 1000);
    // The statement shows expenses as a positive figure: 1000 in, 400 out, 600 left.
    EXPECT_DOUBLE_EQ(estado("GASTOS_OUT").toDouble(), 400);
    EXPECT_DOUBLE_EQ(estado("SALDO").toDouble(), 600);
    EXPECT_EQ(estado("TEXTO_IN1").toString(), q("Ingresos por expensas adeudadas"));
    // The first and last day of January, not the 1 February of the fixed clock.
    EXPECT_EQ(estado("FECHA_SALD").toString(), q("2026-01-01"));
    EXPECT_EQ(estado("FECHA").toString(), q("2026-01-31"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 1 AND Cerrada = 0").toInt(), 0);
    EXPECT_EQ(valor("SELECT Cierre FROM Periodos WHERE Edificio = 5 AND Periodo = 1").toString(), q("2026-02-01"));
    EXPECT_EQ(valor("SELECT Descripcion FROM Periodos WHERE Edificio = 5 AND Periodo = 2").toString(), q("Febrero 2026"));
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 2);
    // A single movement in period 2, the carried balance: one account had a balance to carry.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2").toInt(), 1);
    // A positive balance is carried as a credit under rubro 2, the same way this period received
    // its own 1000.
    EXPECT_DOUBLE_EQ(valor("SELECT Haber FROM Movimientos WHERE Periodo = 2 AND Cuenta = 0 AND Subcuenta = 2").toDouble(), 600);
    EXPECT_EQ(valor("SELECT Detalle FROM Movimientos WHERE Periodo = 2").toString(), q("Saldo final Enero 2026"));
    // The carried movement belongs to the new period, so it has to stay open.
    EXPECT_EQ(valor("SELECT Cerrada FROM Movimientos WHERE Periodo = 2").toInt(), 0);
}

TEST_F(Cierre, BanksCarryTheirDebitOtherIncomeIsARefundAndZeroAccountsCarryNothing)
{
    movimiento(0, 10, 0, 700);
    // A credit in a rubro that is not reserved counts as other income: it goes to INGRESOS2, apart
    // from the 700 of rubro 10.
    movimiento(0, 20, 0, 50);
    movimiento(1001, 2, 300, 0);
    // Account 1 takes in 100 and spends 100, so it has movements but a balance of zero.
    movimiento(1, 10, 0, 100);
    movimiento(1, 20, 100, 0);
    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    // 700 + 50 from account 0, 0 from account 1 and -300 from the bank give 450.
    EXPECT_DOUBLE_EQ(resumen(1001, 4), 450); // the building's total, kept under its last account
    db::Error error;
    ASSERT_EQ(cerrar(error), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    EXPECT_DOUBLE_EQ(valor("SELECT INGRESOS2 FROM Caja_ed WHERE EDIFICIO = 5").toDouble(), 50);
    EXPECT_DOUBLE_EQ(valor("SELECT EXPENSA_IN FROM Caja_ed WHERE EDIFICIO = 5").toDouble(), 700);
    // The bank takes the first place of the extraordinary accounts although account 1 comes before
    // it by number: an account at zero uses up no place, hence the null in EXTRAORD2.
    EXPECT_DOUBLE_EQ(valor("SELECT EXTRAORD1 FROM Caja_ed WHERE EDIFICIO = 5").toDouble(), -300);
    EXPECT_EQ(valor("SELECT TEXTO_EX1 FROM Caja_ed WHERE EDIFICIO = 5").toString(), q("Banco"));
    EXPECT_TRUE(valor("SELECT EXTRAORD2 FROM Caja_ed WHERE EDIFICIO = 5").isNull());
    // A negative balance is carried as a debit of 300, with its sign turned, and not as a credit
    // of -300.
    EXPECT_DOUBLE_EQ(valor("SELECT Debe FROM Movimientos WHERE Periodo = 2 AND Cuenta = 1001").toDouble(), 300);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2 AND Cuenta = 1").toInt(), 0);
}

TEST_F(Cierre, AFailureOrAMissingPeriodLeavesEverythingAsItWas)
{
    movimiento(0, 2, 0, 1000);
    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    int posts = 0;
    // Makes the third post fail, after two have gone through, so there is something to undo. The
    // && counts posts alone, and the hook answers true just once, when the count reaches 3.
    dm().Database1->setFailureHook([&posts](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Post && ++posts == 3; });
    db::Error error;
    EXPECT_EQ(cerrar(error), ResultadoDelCierre::Fallo);
    EXPECT_FALSE(error.message.isEmpty());
    // Taken off before anything else is written, so that the second half of the test runs on a
    // database that works normally.
    dm().Database1->setFailureHook({});
    // Looks at each table the closing writes: no statement, no closed movement, no second period,
    // the building still in period 1, and only the original movement, so nothing was carried.
    const auto nadaCambio = [this] {
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5").toInt(), 1);
        EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos").toInt(), 1);
    };
    nadaCambio();

    // deleteRecord acts on the current record, which findKey has just set to period 1 of building
    // 5.
    ASSERT_TRUE(dm().Periodos->findKey({5, 1}));
    ASSERT_TRUE(dm().Periodos->deleteRecord());
    EXPECT_EQ(cerrar(error), ResultadoDelCierre::SinPeriodo);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
}

TEST_F(Cierre, ASummaryWithoutMovementsKeepsTheOldOne)
{
    // A summary row stored by hand, with no movements behind it. If the summary were emptied
    // before looking for movements, this 10 would be lost.
    AgregarFila(dm().Resumen, {{"Edificio", 5}, {"Periodo", 1}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 10}});
    EXPECT_EQ(resumir(), ResultadoDelResumen::SinMovimientos);
    EXPECT_DOUBLE_EQ(resumen(0, 3), 10);
}

// Closing the same period again, once the building has moved on, writes nothing: the next
// period is not closed with the previous one's figures, and the transport stays.
TEST_F(Cierre, APeriodIsClosedOnce)
{
    movimiento(0, 2, 0, 1000);
    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    db::Error error;
    ASSERT_EQ(cerrar(error), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    // The first closing moved the building to period 2, so asking for period 1 again is answered
    // with its own result and no error message: it is a refusal, not a failure.
    EXPECT_EQ(cerrar(error), ResultadoDelCierre::NoEnCurso);
    EXPECT_TRUE(error.message.isEmpty()) << error.message.toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5").toInt(), 2);
    // Period 2 was opened by the first closing and must not have been given a closing date by the
    // second.
    EXPECT_TRUE(valor("SELECT Cierre FROM Periodos WHERE Edificio = 5 AND Periodo = 2").isNull());
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 2);
    // The 1000 carried the first time is still there, once and open: a second carrying would have
    // made two rows.
    EXPECT_DOUBLE_EQ(valor("SELECT Haber FROM Movimientos WHERE Periodo = 2 AND Subcuenta = 2").toDouble(), 1000);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2 AND Cerrada = 0").toInt(), 1);
}

// Another workstation posts a collection of 100.00 in the period once its summary is built: the
// closing refuses and changes nothing, as it would close 700.00 and carry the summary's 600.00.
// Built again, the summary closes everything, and the carried balance is what was closed.
TEST_F(Cierre, AMovementPostedAfterTheSummaryIsNeverClosedWithoutIt)
{
    movimiento(0, 2, 0, 1000);
    movimiento(0, 20, 400, 0);
    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    // A separate session on the same data folder, so the movement arrives without passing through
    // this fixture's own tables.
    OtraSesion otra(carpeta.carpetaDatos());
    otra.enviar(q("INSERT INTO Movimientos (NroOp, Edificio, Periodo, Cuenta, Subcuenta, Debe, Haber, Cerrada) "
                  "VALUES (1000, 5, 1, 0, 10, 0, 100, 0)"));
    // The insert has to be finished before the closing starts, or the closing could still find the
    // period as the summary left it.
    ASSERT_TRUE(otra.esperar());

    db::Error error;
    // The summary says 1000 - 400 = 600 and the movements now say 700. The difference is told by a
    // result of its own, with no error message.
    EXPECT_EQ(cerrar(error), ResultadoDelCierre::ResumenDesactualizado);
    EXPECT_TRUE(error.message.isEmpty()) << error.message.toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
    // The two movements of this test and the one from the other session; a fourth would be a
    // balance carried by mistake.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos").toInt(), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5").toInt(), 1);
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);

    ASSERT_EQ(resumir(), ResultadoDelResumen::Escrito);
    ASSERT_EQ(cerrar(error), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    // Worked out from the rows actually marked closed, credits 1000 + 100 less debits 400 = 700,
    // and then compared with both the carried balance and the statement, so that the three cannot
    // drift apart.
    const double cerrado =
        valor("SELECT SUM(Haber) - SUM(Debe) FROM Movimientos WHERE Periodo = 1 AND Cerrada = 1").toDouble();
    EXPECT_DOUBLE_EQ(cerrado, 700);
    EXPECT_DOUBLE_EQ(valor("SELECT Haber FROM Movimientos WHERE Periodo = 2 AND Subcuenta = 2").toDouble(), cerrado);
    EXPECT_DOUBLE_EQ(valor("SELECT SALDO FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 1").toDouble(), cerrado);
}

// An older file's movement of an amount beyond money's range does not end the summary: the amount
// is told once, naming the table, the column and the movement, read as empty, and the rest is
// summed as always.
TEST_F(Cierre, UnImporteGuardadoFueraDeRangoSeDiceUnaVezYElResumenSigue)
{
    movimiento(0, 10, 0, 100);
    movimiento(0, 10, 30, 50);
    db::Error error;
    // Written with plain SQL in place of the 50, so the amount is already in the file when the
    // summary comes to read it.
    ASSERT_TRUE(dm().Database1->execute(q("UPDATE Movimientos SET Haber = ? WHERE Haber = 50"), {1e15}, &error))
        << error.message.toStdString();
    // The movement is found by its debit of 30, which the update left alone; its number is needed
    // for the message expected below.
    const int numero = valor("SELECT NroOp FROM Movimientos WHERE Debe = 30").toInt();
    QStringList dichos;
    // Gathers the notices about stored values for as long as it lives, so it is created before the
    // first summary.
    const StoredValuesTold avisosDeValores(dichos);
    // The summary is built twice to prove that the notice is given once and not at each reading.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(resumir(), ResultadoDelResumen::Escrito);
        // The credit out of range counts as empty, so credits are 100 and not 150, while the debit
        // of 30 in that same movement is still added.
        EXPECT_DOUBLE_EQ(resumen(0, 10, "Haber"), 100);
        EXPECT_DOUBLE_EQ(resumen(0, 10, "Debe"), 30);
    }
    EXPECT_EQ(dichos, QStringList{q("La tabla Movimientos guarda en Haber un número fuera de rango (1000000000000000), en la "
                                    "fila de NroOp %1: se lee como vacío.")
                                      .arg(numero)});
}

// Account 1 has no movements, account 2 and the bank have balances. The statement writes only the
// accounts with a total, one after another, and the next closing names each balance as the
// previous statement named that same account, a title the office changed there included, never
// by counting the account without a total.
TEST_F(Cierre, EachBalanceKeepsItsOwnAccountsNameFromOneClosingToTheNext)
{
    for (const auto &[numero, nombre] : {std::pair{1, "Expensas extraordinarias"}, std::pair{2, "Fondo de reserva"}}) {
        db::Table &cuentas = *dm().Accounts;
        // Works whether or not the fixture already holds the account: an existing one is edited,
        // another is appended, and the fields set below are the same in both cases.
        ASSERT_TRUE(cuentas.findKey({5, numero}) ? cuentas.edit() : cuentas.append());
        cuentas.fieldByName(q("EDIFICIO"))->setValue(5);
        cuentas.fieldByName(q("NUMERO"))->setValue(numero);
        cuentas.fieldByName(q("CODIGO"))->setValue(q("005%1").arg(numero));
        cuentas.fieldByName(q("NOMBRE"))->setValue(q(nombre));
        ASSERT_TRUE(cuentas.post()) << cuentas.lastError().message.toStdString();
    }
    movimiento(2, 10, 0, 1850000.50);
    movimiento(1001, 20, 1336368.13, 0);
    // Puts a period's statement into one line: the amount and title of each of the five places, in
    // order, leaving out those whose amount is null. Comparing whole lines catches a title that
    // slipped to another account's amount.
    const auto estado = [this](int periodo) {
        QStringList pares;
        for (int n = 1; n <= 5; ++n) {
            const QVariantList clave{5, periodo};
            const QVariant importe = valor(qPrintable(q("SELECT EXTRAORD%1 FROM Caja_ed WHERE EDIFICIO = ? AND PERIODO = ?").arg(n)), clave);
            if (!importe.isNull())
                pares << q("%1 %2").arg(importe.toDouble(), 0, 'f', 2)
                             .arg(valor(qPrintable(q("SELECT TEXTO_EX%1 FROM Caja_ed WHERE EDIFICIO = ? AND PERIODO = ?").arg(n)), clave)
                                      .toString());
        }
        return pares.join(q("; ")).toStdString();
    };
    db::Error error;
    ASSERT_EQ(resumir(1), ResultadoDelResumen::Escrito);
    ASSERT_EQ(cerrar(error, 1), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    // Account 2 takes the first place and the bank the second, since account 1 has no total.
    // Counting account 1 would give the reserve the name "Expensas extraordinarias".
    EXPECT_EQ(estado(1), "1850000.50 Fondo de reserva; -1336368.13 Banco");

    // Period 2 has no movements but the two balances carried by the first closing, and those are
    // enough for a summary.
    ASSERT_EQ(resumir(2), ResultadoDelResumen::Escrito);
    ASSERT_EQ(cerrar(error, 2), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    EXPECT_EQ(estado(2), "1850000.50 Fondo de reserva; -1336368.13 Banco");

    // Changes the title in the statement already closed, not the account's name, which stays
    // "Fondo de reserva". Period 3 must take it from the statement.
    ASSERT_TRUE(dm().Database1->execute(q("UPDATE Caja_ed SET TEXTO_EX1 = ? WHERE EDIFICIO = 5 AND PERIODO = 2"),
                                        {q("Fondo de reserva (plazo fijo)")}, &error))
        << error.message.toStdString();
    ASSERT_EQ(resumir(3), ResultadoDelResumen::Escrito);
    ASSERT_EQ(cerrar(error, 3), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    EXPECT_EQ(estado(3), "1850000.50 Fondo de reserva (plazo fijo); -1336368.13 Banco");

    // The reserve spent: the bank is the only balance, and keeps its own name.
    movimiento(2, 20, 1850000.50, 0, 4);
    ASSERT_EQ(resumir(4), ResultadoDelResumen::Escrito);
    ASSERT_EQ(cerrar(error, 4), ResultadoDelCierre::Cerrado) << error.message.toStdString();
    // The bank moves from the second place to the first. A title taken by place would now be the
    // reserve's; taken by account it is still "Banco".
    EXPECT_EQ(estado(4), "-1336368.13 Banco");
}

// Figures each within range whose sum no amount can hold, at every level the summary adds them up
// (a rubro's credits, an account's total, the building's) and in the statement the closing writes:
// the summary and the closing refuse whole, naming the figure with its account, rubro, building and
// period and the sum the reports show, and what to do; nothing of either is written.
TEST_F(Cierre, UnaSumaFueraDeRangoSeNombraYNadaSeResumeNiSeCierra)
{
    struct Caso {
        // One row per movement, all four values as double so that they fit one array; account and
        // rubro are turned back into int when the movement is stored.
        std::vector<std::array<double, 4>> movimientos; // account, rubro, debit, credit
        const char *cifra;                              // the figure named; empty: the summary is made
    };
    // Each case goes over the limit one level higher: 9e8 + 9e8 within a rubro, then across two
    // rubros of an account, then across two accounts. In the last, the total is 999e6 - 1.2e9 =
    // -201e6, within range, so the summary is made, but the statement's expenses alone reach
    // 1.2e9. That case must stay last, as it leaves rows in Resumen and the others expect none.
    const Caso casos[] = {
        {{{0, 20, 0, 9e8}, {0, 20, 0, 9e8}}, "Créditos del rubro 20 de la cuenta 0 del edificio 5, período 1: 1,800,000,000.00"},
        {{{0, 10, 0, 9e8}, {0, 20, 0, 9e8}}, "Total de la cuenta 0 del edificio 5, período 1: 1,800,000,000.00"},
        {{{0, 20, 0, 9e8}, {1, 20, 0, 9e8}}, "Total del edificio 5, período 1: 1,800,000,000.00"},
        {{{0, 2, 0, 999e6}, {0, 20, 6e8, 0}, {0, 21, 6e8, 0}}, ""},
    };
    // Builds the whole message around the figure: the part that says what was not done differs
    // between the summary and the closing, and the rest is shared.
    const auto fuera = [](const char *cifra, const char *noHecho) {
        return q("%1, más de lo que un importe puede mostrar (de -999,999,999.99 a 999,999,999.99). %2: baje o corrija los "
                 "importes que lo forman.")
            .arg(q(cifra), q(noHecho));
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.cifra);
        // Each case starts without the movements of the one before, whose amounts would otherwise
        // be added to its own.
        ASSERT_TRUE(dm().Database1->execute(q("DELETE FROM Movimientos")));
        for (const auto &[cuenta, rubro, debe, haber] : caso.movimientos)
            movimiento(int(cuenta), int(rubro), debe, haber);
        db::Error error;
        // Called directly instead of through resumir(), which treats any error message as a
        // failure of the test.
        const ResultadoDelResumen resumido = ConstruirResumen(dm(), 5, 1, q("Consorcio de prueba"), rubros.resumen, error);
        if (*caso.cifra) {
            EXPECT_EQ(resumido, ResultadoDelResumen::Fallo);
            EXPECT_EQ(error.message, fuera(caso.cifra, "No se hizo el resumen"));
            EXPECT_EQ(valor("SELECT COUNT(*) FROM Resumen").toInt(), 0);
        } else {
            EXPECT_EQ(resumido, ResultadoDelResumen::Escrito) << error.message.toStdString();
        }
        // Cleared so that the message compared next can only come from the closing.
        error = {};
        // The closing fails in all four cases: in the first three it names the same figure the
        // summary refused, and in the last the figure of its own statement.
        EXPECT_EQ(cerrar(error), ResultadoDelCierre::Fallo);
        EXPECT_EQ(error.message, *caso.cifra ? fuera(caso.cifra, "No se cerró el período")
                                             : q("GASTOS_OUT del estado de caja del edificio 5, período 1, sumaría 1,200,000,000.00, "
                                                 "más de lo que un importe puede mostrar (de -999,999,999.99 a 999,999,999.99). Baje "
                                                 "los importes que lo forman; no se guardó nada."));
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
        // One count covers both effects on the movements, rows marked closed and balances carried
        // into period 2.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1 OR Periodo = 2").toInt(), 0);
        EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);
    }
}
