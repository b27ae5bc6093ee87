/*
 * Checks the deposit of a cheque, the sale of foreign currency and the cheque search by calling
 * their functions directly, with no window open. Each test that books or searches fills a fresh
 * CajaDePrueba, and the results are then counted in the tables by SQL conditions. Deposits and
 * sales take no row as an argument: they act on the row where the cash table stands, which is the
 * one added last, so a row has to be added right before the call meant for it.
 */
#include "quor/accounting/cartera/BusquedaDeCheques.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/accounting/cartera/VentaDeDivisas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/support/FilasRechazadas.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The codes are the first three of CajaDePrueba::Rubro, in the order in which a cheque's parts are
// passed: expensa goes to 21, interes to 22 and gasto to 23.
const RubrosDeCobro Rubros{q("21"), q("22"), q("23")};

DepositoElegido Deposito1001(double monto)
{
    // The date is 21 May, one day after the cheque's own collection date of 20 May, so a check on
    // Fecha tells the chosen day from the cheque's.
    return {1001, 1, q("24"), QDate(2026, 5, 21), q("ch.000123 Bco.Galicia 48 hs. - Propietario 3 (5003)"), monto};
}

} // namespace

// One cheque of 1000 made of 700, 100 and 200 has to give one debit of 1000 on the bank account
// and three credits on account 0 that add up to it.
TEST(DepositoDeCheque, BooksTheBankMovementAndEachPartAsIncome)
{
    CajaDePrueba c;
    c.cheque(5, 1000, 700, 100, 200);
    // REF is read while the table still stands on the new cheque; the bank movement must carry it
    // in its own Ref.
    const double ref = c.dm.Caja->fieldByName(q("REF"))->asFloat();
    EXPECT_EQ(DetalleDelDeposito(*c.dm.Caja), q("ch.000123 Bco.Galicia 48 hs. - Propietario 3 (5003)"));
    ASSERT_EQ(DepositarCheque(c.dm, Deposito1001(1000), Rubros, QTime(10, 30)), Deposito::Hecho);
    EXPECT_EQ(Contar(c.dm.Caja, q("Movimientos"),
                     q("Edificio = 5 AND Periodo = 1 AND Cuenta = 1001 AND Subcuenta = 24 AND Debe = 1000 AND Haber IS NULL "
                       "AND Moneda = 1 AND Ref = ? AND Fecha = '2026-05-21' AND Detalle = 'ch.000123 Bco.Galicia 48 hs. - Propietario 3 (5003)'"),
                     {ref}),
              1);
    // The income side is keyed differently from the bank side: Moneda holds 45, the receipt's
    // number, and Ref holds 5003, the owner's code. The detail is the cheque's concept with "
    // (Cheque)" added.
    for (auto [rubro, haber] : {std::pair{21, 700}, {22, 100}, {23, 200}})
        EXPECT_EQ(Contar(c.dm.Caja, q("Movimientos"),
                         q("Edificio = 5 AND Cuenta = 0 AND Subcuenta = ? AND Haber = ? AND Debe IS NULL AND Moneda = 45 AND Ref = 5003 "
                           "AND Detalle = 'Recibo 45 - Propietario 3 (U.3) (Cheque)'"),
                         {rubro, haber}),
                  1)
            << rubro;
    // One bank movement and three parts make four, so nothing else was booked.
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 4);
    // A deposited cheque stays in Caja and is only marked as collected.
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 1);
}

// A deposit of less than nothing moves no money: refused, the cheque stays. Parts of 0 book nothing.
TEST(DepositoDeCheque, ANegativeAmountIsRefusedAndPartsOfZeroBookNothing)
{
    CajaDePrueba c;
    c.cheque(5, 1000, 700, 0, 0);
    EXPECT_THROW(DepositarCheque(c.dm, Deposito1001(-50), Rubros, QTime(10, 30)), FallaDePlanilla);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 0);

    // The second cheque becomes the current row and the first stays uncollected, so the counts of
    // 1 below belong to the second alone. With its three parts at 0, only the bank debit of 300 is
    // left to book.
    c.cheque(5, 300, 0, 0, 0);
    DepositarCheque(c.dm, Deposito1001(300), Rubros, QTime(10, 30));
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 1);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 1);
}

// Nothing is written for a cheque of building 0, nor when a posting fails half-way.
TEST(DepositoDeCheque, ARefusedOrFailedDepositLeavesEveryTableAsItWas)
{
    CajaDePrueba c;
    c.cheque(0, 1000, 700, 100, 200);
    // Building 0 is reported through the returned value, while a negative amount or a failed
    // posting throws FallaDePlanilla.
    EXPECT_EQ(DepositarCheque(c.dm, Deposito1001(1000), Rubros, QTime(10, 30)), Deposito::EdificioCero);
    c.cheque(5, 1000, 700, 100, 200);
    // The bank movement has a null Haber and gets past this rule, while the income movements are
    // refused. Finding no rows afterwards means that whatever had been written was undone.
    RechazarFilas(c.dm.Caja, q("Movimientos"), q("INSERT"), q("NEW.Haber > 0"));
    EXPECT_THROW(DepositarCheque(c.dm, Deposito1001(1000), Rubros, QTime(10, 30)), FallaDePlanilla);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 0);
}

TEST(VentaDeDivisas, ThePurchaseRateIsReadBackFromTheConcept)
{
    // The unit rate between the parentheses is the one that counts, not the total before them: 350
    // and not 35000. A comma groups thousands, a bare number is taken as the rate, and a text with
    // no readable rate gives 0.
    const std::pair<const char *, double> casos[] = {
        {"DOLAR100=$35000 (DOLAR1 = $ 350.00)", 350},
        {"EURO10=$12500 (EURO1 = $ 1,250.00)", 1250},
        {"350.5", 350.5},
        {"DOLAR100=$35000 (DOLAR1 = $ ?)", 0},
        {"Billetes", 0},
    };
    for (const auto &[concepto, cotizacion] : casos)
        EXPECT_DOUBLE_EQ(CotizacionDeCompra(q(concepto)), cotizacion) << concepto;
    // The result is a whole number of ten-thousandths: 100 notes gaining 10 each make 1000,
    // returned as 10000000. A loss is negative.
    EXPECT_EQ(DiferenciaDeCambio(100, 350, 360), 10000000);
    EXPECT_EQ(DiferenciaDeCambio(100, 350, 340), -10000000);
    EXPECT_EQ(DiferenciaDeCambio(3, 0.1, 0.1), 0);
}

TEST(VentaDeDivisas, AGainIsACreditAndALossADebitOnTheRowsAccount)
{
    CajaDePrueba c;
    const QDateTime ahora(QDate(2026, 5, 21), QTime(11, 0));
    // Bought at 350 and sold at 360, 100 notes gain 1000, which goes to Haber; the second sale at
    // 340 loses the same amount and goes to Debe.
    c.divisa(100, q("DOLAR100=$35000 (DOLAR1 = $ 350.00)"));
    const double ref = c.dm.Caja->fieldByName(q("REF"))->asFloat();
    VenderDivisa(c.dm, 360, q("25"), ahora);
    EXPECT_EQ(Contar(c.dm.Caja, q("Movimientos"),
                     q("Edificio = 5 AND Periodo = 1 AND Cuenta = 1 AND Subcuenta = 25 AND Haber = 1000 AND Debe IS NULL AND Moneda = 1 "
                       "AND Ref = ? AND Fecha = '2026-05-21' AND Detalle = 'Diferencia de cotización entre compra y venta'"),
                     {ref}),
              1);
    c.divisa(100, q("DOLAR100=$35000 (DOLAR1 = $ 350.00)"));
    VenderDivisa(c.dm, 340, q("25"), ahora);
    EXPECT_EQ(c.contar("Movimientos", "Debe = 1000 AND Haber IS NULL AND Subcuenta = 25"), 1);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 2);

    c.divisa(10, q("DOLAR10=$3500 (DOLAR1 = $ 350.00)"));
    // With updates of Caja refused the notes can't be marked as sold, so the gain of 10 x 5 = 50
    // must not stay booked either: the count remains at the two earlier sales.
    RechazarFilas(c.dm.Caja, q("Caja"), q("UPDATE"));
    EXPECT_THROW(VenderDivisa(c.dm, 355, q("25"), ahora), FallaDePlanilla);
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 2);
}

TEST(BusquedaDeCheques, TheTextIsSearchedAsItIsTypedAndTodosListsEveryRow)
{
    CajaDePrueba c;
    c.cheque(5, 1000, 0, 0, 0, QDate(2026, 5, 20), q("O'Brien"));
    c.cheque(5, 2000, 0, 0, 0);
    c.divisa(100, q("DOLAR100=$35000 (DOLAR1 = $ 350.00)"));
    AgregarFila(c.dm.Diferidos, {{"Concepto", q("Pago a O'Brien")}, {"Numero", q("777")}, {"Banco", q("Nación")}, {"PAGADO", false}});
    db::Query consulta(c.dm.Caja->database());
    // A search that fails gives -1, so it can't pass for one that found nothing.
    const auto filas = [&](ChequesBuscados donde, const char *texto) {
        return BuscarCheques(consulta, c.carpeta.carpetaDatos(), donde, q(texto)) ? consulta.recordCount() : -1;
    };
    // Upper and lower case match each other, and the quote is part of the text searched.
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, "o'brien"), 1);
    EXPECT_EQ(consulta.value(q("IMPORTE")).toDouble(), 1000);
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, " galicia "), 2);
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, "DOLAR"), 0); // currency rows are no cheques
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, "todos"), 3);
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, "x') OR 1=1 --"), 0);
    EXPECT_EQ(filas(ChequesBuscados::Diferidos, "O'Brien"), 1);
    EXPECT_EQ(filas(ChequesBuscados::Diferidos, "777"), 1);
    // The special words are recognised despite case and outer spaces, but an accent makes "tódos"
    // an ordinary search.
    EXPECT_EQ(LeerPedido(q(" Borrar todo ")), PedidoDeBusqueda::BorrarTodo);
    EXPECT_EQ(LeerPedido(q("tódos")), PedidoDeBusqueda::Buscar);

    db::Error error;
    EXPECT_TRUE(BorrarChequeEncontrado(c.dm.Caja->database(), c.carpeta.carpetaDatos(), ChequesBuscados::EnCartera, 1, error));
    EXPECT_EQ(filas(ChequesBuscados::EnCartera, "todos"), 2);
    // Emptying the portfolio takes the currency row along with the remaining cheque, and leaves
    // the deferred table alone.
    EXPECT_TRUE(BorrarTodosLosCheques(c.dm.Caja->database(), c.carpeta.carpetaDatos(), ChequesBuscados::EnCartera, error));
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Diferidos", "1 = 1"), 1);
}
