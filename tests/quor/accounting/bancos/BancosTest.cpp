/*
 * Checks the banking operations straight against the data module, with no window: the projected
 * balance of an account, transfers between accounts, cheque deposits, the reading and import of
 * Roela accounts and the check of the Pago Fácil agreement. Each test builds its own small set of
 * books, calls the operation and then counts rows with an SQL condition, so what is checked is
 * what was stored. Refusals are checked twice over, by the error given and by the row count
 * staying as it was. Where an operation writes several rows, an SQL trigger makes one of the
 * inserts fail, to show that the others are undone with it.
 */
#include "quor/accounting/bancos/ConvenioPagoFacil.h"
#include "quor/accounting/bancos/CuentasRoela.h"
#include "quor/accounting/bancos/OperacionFinanciera.h"
#include "quor/accounting/bancos/SaldoProyectado.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The account number is fixed at 1001, so two calls with different buildings give movements that
// share a number and differ by building.
void Movimiento(TDM1 &dm, int edificio, const QDate &fecha, double debe, double haber)
{
    AgregarFila(dm.Movimientos, {{"Edificio", edificio}, {"Cuenta", 1001}, {"Fecha", fecha}, {"Debe", debe}, {"Haber", haber},
                                 {"Detalle", q("Movimiento")}});
}

} // namespace

TEST(SaldoProyectado, CountsEveryRowDatedOnOrBeforeTheDayWhateverItsPlace)
{
    // Rows are added out of date order on purpose: the one of the 20th sits before the one of the
    // 5th, so a walk that stopped at the first later date would miss the 200.
    CajaDePrueba c;
    c.carpeta.agregarEdificio(7, q("Siete"), 0);
    Movimiento(c.dm, 5, QDate(2026, 3, 1), 500, 0);
    Movimiento(c.dm, 5, QDate(2026, 3, 20), 0, 40);
    Movimiento(c.dm, 5, QDate(2026, 3, 5), 0, 200);
    Movimiento(c.dm, 7, QDate(2026, 3, 2), 0, 0); // another building's movement on the same number
    AgregarFila(c.dm.Diferidos, {{"Cuenta", 1001}, {"Fecha_Ch", QDate(2026, 3, 10)}, {"Importe", 100}, {"PAGADO", false}});
    c.cheque(5, 300, 300, 0, 0, QDate(2026, 3, 8));

    // Balances are whole numbers of ten-thousandths, so 5000000 is 500.00. Up to the 10th: 500 -
    // 200 from the movements, - 100 for the deferred cheque, + 300 for the cheque in portfolio.
    // The count of 3 takes in building 7's row, whose amounts are 0. Up to the 6th neither cheque
    // is due yet, which leaves 500 - 200 = 300, or 3000000.
    const SaldoProyectado al10 = ProyectarSaldo(c.dm, {1001, q("5")}, QDate(2026, 3, 10));
    EXPECT_EQ(al10.saldo, 5000000);
    EXPECT_EQ(al10.movimientos, 3);
    EXPECT_EQ(al10.diferidos, 1);
    EXPECT_EQ(al10.cheques, 1);
    EXPECT_EQ(ProyectarSaldo(c.dm, {1001, q("5")}, QDate(2026, 3, 6)).saldo, 3000000);

    // Deposited on the 9th, the cheque moves from the cheques to the movements.
    DepositarCheque(c.dm, {1001, 1, q("24"), QDate(2026, 3, 9), q("Depósito"), 300}, {q("21"), q("22"), q("23")}, QTime(9, 0));
    // The deposit adds a movement of 300 and takes the cheque out of the portfolio, so the total
    // stays at 500 - 200 + 300 - 100 = 500. Counting the cheque on both sides would give 800.
    const SaldoProyectado depositado = ProyectarSaldo(c.dm, {1001, q("5")}, QDate(2026, 3, 10));
    EXPECT_EQ(depositado.saldo, 5000000);
    EXPECT_EQ(depositado.cheques, 0);
}

TEST(OperacionFinanciera, DebitsOneAccountAndCreditsTheOtherInTheirBuildingsPeriods)
{
    CajaDePrueba c;
    c.carpeta.agregarEdificio(6, q("Otro"), 0);
    // Building 6 is put in period 4 while building 5 stays in period 1, so a transfer that used
    // one period for both rows would fail the checks below.
    CambiarFila(c.dm.Edificios, {6}, "PERIODO", 4);
    AgregarFila(c.dm.Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("OPERACIONES FINANCIERAS")}});
    const QDateTime cuando(QDate(2026, 5, 21), QTime(10, 0));
    ASSERT_EQ(RegistrarOperacionFinanciera(c.dm, {5, 1001, 6, 1, q("Transferencia"), 750}, cuando), Operacion::Hecha);
    // The debit row leaves Haber as NULL, and the credit row leaves Debe as NULL, not 0. Queries
    // that add or compare these columns have to allow for that.
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 5 AND Periodo = 1 AND Cuenta = 1001 AND Subcuenta = 30 AND Debe = 750 AND Haber IS NULL "
                                      "AND Detalle = 'Transferencia' AND Fecha = '2026-05-21' AND Moneda = 1 AND Ref IS NULL"),
              1);
    EXPECT_EQ(c.contar("Movimientos", "Edificio = 6 AND Periodo = 4 AND Cuenta = 1 AND Subcuenta = 30 AND Haber = 750 AND Debe IS NULL"), 1);

    // A transfer of nothing, or of less, moves no money: refused, nothing booked.
    for (const double monto : {0.0, 0.00004, -750.0}) {
        // 0.00004 is above zero as a double but becomes 0 at four decimals (0.4 of a
        // ten-thousandth), so the amount has to be judged after rounding. Reaching ADD_FAILURE
        // means that nothing was thrown.
        try {
            RegistrarOperacionFinanciera(c.dm, {5, 1001, 5, 0, QString(), monto}, cuando);
            ADD_FAILURE() << monto;
        } catch (const FallaDePlanilla &falla) {
            EXPECT_EQ(falla.mensaje, q("El importe debe ser mayor que cero."));
        }
        // The 2 are the debit and the credit of the successful transfer above.
        EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 2);
    }

    // The trigger stops the credit alone: in the debit row Haber is NULL, and NULL > 0 does not
    // hold. A count still at 2 shows that the debit did not stay behind without its credit.
    Ejecutar(c.dm.Movimientos, q("CREATE TRIGGER SinCredito BEFORE INSERT ON Movimientos WHEN NEW.Haber > 0 "
                                 "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    EXPECT_THROW(RegistrarOperacionFinanciera(c.dm, {5, 1001, 5, 0, QString(), 10}, cuando), FallaDePlanilla);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 2);
}

// "Registrar como cobrado" with 0 (or less) deposits nothing: the cheque stays in the portfolio,
// the owner's account gets none of it and the bank no deposit, as a transfer of nothing is refused.
TEST(OperacionFinanciera, ADepositOfNothingIsRefusedAsATransferIsAndTheChequeStays)
{
    CajaDePrueba c;
    c.cheque(5, 1234567.89, 1234567.89, 0, 0);
    ASSERT_TRUE(c.dm.Caja->first());
    // Counted after the cheque is added, so the comparison covers just what the refused deposits
    // might book.
    const int asientos = c.contar("Movimientos", "1 = 1");
    for (const double monto : {0.0, -1234567.89}) {
        try {
            DepositarCheque(c.dm, {1001, 1, q("24"), QDate(2026, 3, 9), q("Depósito"), monto}, {q("21"), q("22"), q("23")}, QTime(9, 0));
            ADD_FAILURE() << monto;
        } catch (const FallaDePlanilla &falla) {
            EXPECT_EQ(falla.mensaje, q("El importe debe ser mayor que cero."));
        }
        EXPECT_EQ(c.contar("Movimientos", "1 = 1"), asientos);
        EXPECT_EQ(c.contar("Caja", "COBRADO = TRUE"), 0);
    }
}

TEST(OperacionFinanciera, TheRubroIsMatchedAsStored)
{
    CajaDePrueba c;
    // The same words as in the transfer test but in another case. The match is exact, so the
    // operation finds no rubro and says so through its return value, SinRubro, instead of
    // throwing, and books nothing.
    AgregarFila(c.dm.Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("Operaciones financieras")}});
    EXPECT_EQ(RegistrarOperacionFinanciera(c.dm, {5, 1001, 5, 0, QString(), 10}, QDateTime(QDate(2026, 5, 21), QTime(10, 0))),
              Operacion::SinRubro);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
}

TEST(CuentasRoela, EachIdCompletesAnAccountWithTheLastValuesSeen)
{
    // Values carry over from one block to the next until they are replaced, and an ID line closes
    // an account. Torre Norte brings no account number, so B2 keeps the 2345 read for Torre Sur.
    // The last block has a number but no ID, so it yields nothing and the list has 2 entries.
    const QList<CuentaRoela> cuentas = LeerCuentasRoela(q("Consorcio: Torre Sur\n"
                                                          "Cuenta:12345  \n"
                                                          "\n"
                                                          "CBU:0110000100000012345678 ID:A1\n"
                                                          "Consorcio: Torre Norte\n"
                                                          "ID: B2\n"
                                                          "Consorcio: Sin identificador\n"
                                                          "Cuenta: 999\n"));
    ASSERT_EQ(cuentas.size(), 2);
    EXPECT_EQ(cuentas.at(0).consorcio, q("Torre Sur"));
    EXPECT_EQ(cuentas.at(0).cuenta, q("2345"));
    EXPECT_EQ(cuentas.at(0).cbu, q("0110000100000012345678 ID:A1"));
    EXPECT_EQ(cuentas.at(0).id, q("A1"));
    EXPECT_EQ(cuentas.at(1).consorcio, q("Torre Norte"));
    EXPECT_EQ(cuentas.at(1).cuenta, q("2345"));
    EXPECT_EQ(cuentas.at(1).id, q("B2"));
}

TEST(CuentasRoela, AnImportNumbersAfterTheHighestCodeAndIsWholeOrNothing)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    // The highest code goes in first and under the first name in the alphabet, so taking the last
    // row added, or the last by name, would number from 4. The import must give 10 and 11.
    AgregarFila(dm.Bancos, {{"CODIGO", 9}, {"NOMBRE", q("A")}});
    AgregarFila(dm.Bancos, {{"CODIGO", 4}, {"NOMBRE", q("Z")}});
    ImportarCuentasRoela(dm, {{q("Torre"), q("2345"), q("011"), q("A1")}, {q("Norte"), q("77"), q("012"), q("B2")}});
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("CODIGO = 10 AND EDIFICIO = 0 AND NOMBRE = 'Boleta ROELA Torre' AND NUMERO = '2345' "
                                               "AND CBU = '011' AND TITULAR = 'A1' AND CONVENIO = 4470 "
                                               "AND ARCHIVO = 'C:\\Quor\\Reportes\\BoletaRoelaESTANDAR_CPE.QR2'")),
              1);
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("CODIGO = 11 AND NOMBRE = 'Boleta ROELA Norte'")), 1);

    // The first account of this second import is acceptable and the trigger rejects the second.
    // The count of 4 (codes 9, 4, 10 and 11) shows that the first was taken back as well.
    Ejecutar(dm.Bancos, q("CREATE TRIGGER SinNorte BEFORE INSERT ON Bancos WHEN NEW.TITULAR = 'B2' BEGIN SELECT RAISE(ABORT, 'x'); END"));
    EXPECT_THROW(ImportarCuentasRoela(dm, {{q("Otra"), q("1"), q("0"), q("C3")}, {q("Norte"), q("2"), q("0"), q("B2")}}), FallaDePlanilla);
    EXPECT_EQ(Contar(dm.Bancos, q("Bancos"), q("1 = 1")), 4);
}

TEST(ConvenioPagoFacil, OnlyTheSlip305NeedsFourDigitsAtMost)
{
    // Three digits pass as well as four. Five digits, zero, an empty text and a letter are refused
    // for 305, while 306 takes the same 12345 that 305 refuses.
    const std::tuple<const char *, const char *, bool> casos[] = {
        {"305", "123", true}, {"305", "4470", true}, {"305", "12345", false}, {"305", "0", false},
        {"305", "", false},   {"305", "12a", false}, {"306", "12345", true},
    };
    for (const auto &[codigo, convenio, aceptable] : casos)
        EXPECT_EQ(ConvenioAceptable(q(codigo), q(convenio)), aceptable) << codigo << " " << convenio;
}
