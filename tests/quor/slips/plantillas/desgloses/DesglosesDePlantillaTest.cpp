#include "DesglosesDePrueba.h"

#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"
#include "tests/LecturaQueFalla.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <functional>

using DesglosesDePlantilla = DesglosesDePrueba;

// The particular expenses owed are broken into the debits that make them up, from the newest back
// to the oldest still owed in part, and listed oldest first; a credit balance, or one no debit
// explains, stays one line. The totals come from the lines alone: with no expensas the second due
// total is the first.
TEST_F(DesglosesDePlantilla, GastosParticularesPorDebito)
{
    const struct {
        int unidad;
        double gastos;
        QStringList textos, montos;
    } casos[] = {
        {1, 300.00, L({"Saldo Reparación caño", "Vidrio palier"}), L({"50.00", "250.00"})},
        {1, 250.00, L({"Vidrio palier"}), L({"250.00"})},
        {1, -40.00, L({"Gastos particulares"}), L({"-40.00"})},
        {2, 300.00, L({"Gastos particulares"}), L({"300.00"})},
    };
    plantilla({"MemoDetalle1", "MemoMontos1"});
    movimiento(1, 0, {{q("GASTOS_DES"), q("Reparación caño")}, {q("GASTOS_D"), 100.0}});
    movimiento(1, 0, {{q("GASTOS_DES"), q("Vidrio palier")}, {q("GASTOS_D"), 250.0}});
    movimiento(1, 0, {{q("CONCEPTO"), q("Expensas Marzo")}, {q("EXPENSA_D"), 80.0}});
    movimiento(1, 1, {{q("GASTOS_DES"), q("De otra cuenta")}, {q("GASTOS_D"), 70.0}});
    movimiento(2, 1, {{q("GASTOS_DES"), q("De otra cuenta")}, {q("GASTOS_D"), 300.0}});
    fila(1, 0);
    fila(2, 0);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.gastos);
        Cambiar(dm.Liquidacion, {7, 4, 0, 7000 + c.unidad}, {{q("GASTOS_EXT"), c.gastos}});
        BandaDeBoleta b = banda(c.unidad);
        LlenarDetalle(b);
        EXPECT_EQ(lineas("MemoDetalle1"), c.textos);
        EXPECT_EQ(lineas("MemoMontos1"), c.montos);
        EXPECT_DOUBLE_EQ(v.Total1, c.gastos);
        EXPECT_DOUBLE_EQ(v.Total2, c.gastos);
    }
}

// Columns with the owner's share of a prorated amount, the previous debt, interest: the totals
// are worked out anew from these lines, the commission left out, and the words follow them.
TEST_F(DesglosesDePlantilla, DetalleRehaceLosTotalesSinComision)
{
    plantilla({"MemoDetalle1", "MemoMontos1", "LetrasLabel"});
    Cambiar(dm.Edificios, {7}, {{q("COL_DESC1"), q("Agua")}, {q("COL1_FIJO"), false}, {q("COL_DESC2"), q("Portería")},
                                {q("COL2_FIJO"), true}, {q("COL_DESC3"), q("Sin monto")}});
    Cambiar(dm.CtaEdificio, {7, 4, 0}, {{q("PRORRATEAR1"), 12000.0}, {q("PRORRATEAR2"), 5000.0}});
    fila(1, 830, 100, 5, 0,
         {{q("COEF1"), 0.0525}, {q("TOTAL_COL1"), 630.0}, {q("COEF2"), 0.04}, {q("TOTAL_COL2"), 200.0},
          {q("TOTAL_COL4"), 99.0}});
    BandaDeBoleta b = banda();
    v.Total1 = 950.20; // with a commission, as the amounts step leaves it
    v.Total2 = 960.20;
    LlenarDetalle(b);
    EXPECT_EQ(lineas("MemoDetalle1"),
              L({"Agua 5.25% ($ 12,000.00)", "Portería", "Deuda anterior", "Intereses"}));
    EXPECT_EQ(lineas("MemoMontos1"), L({"630.00", "200.00", "100.00", "5.00"}));
    // 930.00 x (1 + 10 x 3 / 3000) + 5.00
    EXPECT_DOUBLE_EQ(v.Total1, 935.00);
    EXPECT_DOUBLE_EQ(v.Total2, 944.30);
    EXPECT_EQ(texto("LetrasLabel"), LetrasDePlantilla(935.00));
}

// A building that rounds rounds both totals by the unit's rule and lists the difference.
TEST_F(DesglosesDePlantilla, DetalleConRedondeo)
{
    plantilla({"MemoDetalle1", "MemoMontos1"});
    redondear();
    fila(1, 0, -20.00, 0, 0);
    fila(2, 0, 480.40, 0, 0);
    const struct {
        int unidad;
        QStringList textos, montos;
        double total1, total2, diferencia;
    } casos[] = {
        // 480.40 x 1.01 = 485.2040, up to 486.00
        {2, L({"Deuda anterior", "Redondeo"}), L({"480.40", "0.60"}), 481.00, 486.00, 0.60},
        {1, L({"Anticipos"}), L({"-20.00"}), -20.00, -20.00, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidad);
        v = {};
        BandaDeBoleta b = banda(c.unidad);
        LlenarDetalle(b);
        EXPECT_EQ(lineas("MemoDetalle1"), c.textos);
        EXPECT_EQ(lineas("MemoMontos1"), c.montos);
        EXPECT_DOUBLE_EQ(v.Total1, c.total1);
        EXPECT_DOUBLE_EQ(v.Total2, c.total2);
        EXPECT_FLOAT_EQ(v.DiferenciaRedondeo, float(c.diferencia));
    }
}

// The owner's other accounts marked for the slip: in the detail with their parts, a balance
// under a cent left out; in the summary by their whole balance, however small. Afterwards the
// balances stand on the slip's own account, unfiltered.
TEST_F(DesglosesDePlantilla, ResumenYDetalleConOtrasCuentas)
{
    plantilla({"MemoDetalle1", "MemoMontos1", "MemoResumido1", "MemoMontosResumido1"});
    saldo(1, 1, "Extraordinaria", 200.00, 10.00, 5.00);
    saldoSinRedondear(1, 2, "Cuenta chica", 0.001, 0.001, 0.002);
    saldoSinRedondear(1, 3, "Sin boleta", 50.00, 0, 0);
    Cambiar(dm.Saldos, {7001, 3}, {{q("BOLETA"), false}});
    saldo(2, 1, "De otro propietario", 70.00, 0, 0);
    fila(1, 500, -50, 0, 20, {{q("TOTAL_COL1"), 500.0}});
    Cambiar(dm.Edificios, {7}, {{q("COL_DESC1"), q("Ordinarias")}, {q("COL1_FIJO"), true}});
    BandaDeBoleta b = banda();

    LlenarDetalle(b);
    EXPECT_EQ(lineas("MemoDetalle1"), L({"Ordinarias", "Anticipos", "Gastos particulares",
                                         "Extraordinaria ($ 200.00 + $ 10.00 + $ 5.00)"}));
    EXPECT_EQ(lineas("MemoMontos1"), L({"500.00", "-50.00", "20.00", "215.00"}));
    EXPECT_DOUBLE_EQ(v.Total1, 685.00);
    EXPECT_DOUBLE_EQ(v.Total2, 691.50); // 650.00 x 1.01 + 10.00 + 25.00
    EXPECT_FALSE(dm.Saldos->isFiltered());
    EXPECT_EQ(dm.Saldos->fieldByName(q("PROPIETARI"))->asInteger(), 7001);
    EXPECT_EQ(dm.Saldos->fieldByName(q("CUENTA"))->asInteger(), 0);

    LlenarResumen(b);
    EXPECT_EQ(lineas("MemoResumido1"), L({"Expensas Marzo Marzo 2026", "Deuda anterior", "Gastos particulares",
                                          "Extraordinaria", "Cuenta chica"}));
    EXPECT_EQ(lineas("MemoMontosResumido1"), L({"500.00", "-50.00", "20.00", "215.00", "0.00"}));
    // 650.001 x 1.01 = 656.5010 (rounded once) + 10.001 + 25.002
    EXPECT_DOUBLE_EQ(v.Total1, 685.004);
    EXPECT_DOUBLE_EQ(v.Total2, 691.504);
    EXPECT_EQ(dm.Saldos->fieldByName(q("CUENTA"))->asInteger(), 0);
}

// The other accounts are read under a filter: when they could not be read the slip is not filled
// as for an owner without them; the read is told, with the reason and that no data changed, and
// the balances are left unfiltered.
TEST_F(DesglosesDePlantilla, OtrasCuentasQueNoSePudieronLeer)
{
    plantilla({"MemoDetalle1", "MemoMontos1"});
    saldo(1, 1, "Extraordinaria", 200.00, 10.00, 5.00);
    fila(1, 500);
    BandaDeBoleta b = banda();
    QString mensaje;
    {
        const TablaQueNoSeLee fuera(dm.Edificios, q("Saldos"));
        try {
            OtrasCuentasDePlantilla(b);
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
    }
    EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, q("No se pudieron leer los saldos del propietario 7001: ")));
    EXPECT_FALSE(dm.Saldos->isFiltered());
}

// A sheet of another account lists no other accounts.
TEST_F(DesglosesDePlantilla, HojaDeOtraCuentaSinOtrasCuentas)
{
    plantilla({"MemoResumido1", "MemoMontosResumido1"});
    hoja(5, 1);
    saldo(1, 1, "Extraordinaria", 200.00, 0, 0);
    saldo(1, 0, "Ordinaria", 90.00, 0, 0);
    fila(1, 300, 0, 0, 0, {}, 5, 1);
    BandaDeBoleta b = banda();
    LlenarResumen(b);
    EXPECT_EQ(lineas("MemoResumido1"), L({"Extraordinaria Marzo 2026"}));
    EXPECT_DOUBLE_EQ(v.Total1, 300.00);
}

// The unpaid items of the slip's account oldest first with their interest, a credit balance,
// the sheet's charge, the expensa items of the other accounts and the rounding; copied to the
// second pair.
TEST_F(DesglosesDePlantilla, DeudaDetalladaDeLaMasAntigua)
{
    plantilla({"MemoDeudaDetallada", "MontosDeudaDetallada", "MemoDeudaDetallada2", "MontosDeudaDetallada2"});
    saldo(1, 0, "Ordinaria", 250.00, 0, 0);
    saldo(1, 1, "Extraordinaria", 80.00, 0, 0);
    movimiento(1, 0, {{q("CONCEPTO"), q("Expensas Enero")}, {q("EXPENSA_D"), 200.0}});
    movimiento(1, 0, {{q("CONCEPTO"), q("Expensas Febrero")}, {q("EXPENSA_D"), 100.0}});
    movimiento(1, 1, {{q("CONCEPTO"), q("Cuota 1")}, {q("EXPENSA_D"), 80.0}});
    fila(1, 500, -30);
    BandaDeBoleta b = banda();
    v.DiferenciaRedondeo = 0.5f;
    LlenarDeudaDetallada(b);
    // At 3 % a month: 150.00 owed of January for two months, February's 100.00 for one.
    const QStringList textos = L({"Saldo Expensas Enero", "Expensas Febrero", "Saldo anterior",
                                  "Expensas Marzo Marzo 2026", "Cuota 1", "Redondeo"});
    const QStringList montos = L({"159.00", "103.00", "-30.00", "500.00", "80.00", "0.50"});
    EXPECT_EQ(lineas("MemoDeudaDetallada"), textos);
    EXPECT_EQ(lineas("MontosDeudaDetallada"), montos);
    EXPECT_EQ(lineas("MemoDeudaDetallada2"), textos);
    EXPECT_EQ(lineas("MontosDeudaDetallada2"), montos);
    EXPECT_EQ(dm.Saldos->fieldByName(q("CUENTA"))->asInteger(), 0);
}

// The statement of particular expenses: one line per entry of the owner's account in each of the
// five memos, read without touching the data module's own current-account view.
TEST_F(DesglosesDePlantilla, EstadoDeGastosParticulares)
{
    plantilla({"MemoFechaGP", "MemoDetalleGP", "MemoDebitosGP", "MemoCreditosGP", "MemoSaldosGP"});
    movimiento(1, 0, {{q("FECHA"), QDate(2026, 2, 5)}, {q("GASTOS_DES"), q("Reparación")}, {q("GASTOS_D"), 100.0},
                      {q("GASTOS_S"), 100.0}});
    movimiento(1, 0, {{q("FECHA"), QDate(2026, 2, 10)}, {q("GASTOS_DES"), q("Pago")}, {q("GASTOS_H"), 1060.0},
                      {q("GASTOS_S"), -960.0}});
    movimiento(1, 1, {{q("GASTOS_DES"), q("Otra cuenta")}, {q("GASTOS_D"), 5.0}});
    movimiento(2, 0, {{q("GASTOS_DES"), q("Otro propietario")}, {q("GASTOS_D"), 7.0}});
    fila(1, 100);
    ASSERT_TRUE(dm.CtaCte->setFilter(q("PROPIETARI = 7002")) && dm.CtaCte->setFiltered(true));
    BandaDeBoleta b = banda();
    LlenarGastosParticulares(b);
    EXPECT_EQ(lineas("MemoFechaGP"), L({"05/02/2026", "10/02/2026"}));
    EXPECT_EQ(lineas("MemoDetalleGP"), L({"Reparación", "Pago"}));
    EXPECT_EQ(lineas("MemoDebitosGP"), L({"100.00", ""}));
    EXPECT_EQ(lineas("MemoCreditosGP"), L({"", "-1,060.00"}));
    EXPECT_EQ(lineas("MemoSaldosGP"), L({"100.00", "-960.00"}));
    EXPECT_TRUE(dm.CtaCte->isFiltered());
    EXPECT_EQ(dm.CtaCte->filter(), q("PROPIETARI = 7002"));
    EXPECT_EQ(dm.CtaCte->fieldByName(q("GASTOS_DES"))->asString(), q("Otro propietario"));

    // An owner without entries gets empty memos.
    fila(3, 100);
    BandaDeBoleta otra = banda(3);
    LlenarGastosParticulares(otra);
    EXPECT_TRUE(texto("MemoFechaGP").isEmpty());
    EXPECT_TRUE(texto("MemoSaldosGP").isEmpty());
}

// A breakdown whose template lacks one memo of its pair leaves the other as designed and the
// totals as they were.
TEST_F(DesglosesDePlantilla, ParIncompletoNoSeLlena)
{
    const struct {
        const char *memo;
        std::function<void(BandaDeBoleta &)> llenar;
    } casos[] = {
        {"MemoDetalle1", LlenarDetalle},
        {"MemoMontosResumido1", LlenarResumen},
        {"MemoDeudaDetallada", LlenarDeudaDetallada},
        {"MemoMontosME", LlenarColumnasDeExpensas},
        {"MemoDetalleGP", LlenarGastosParticulares},
    };
    fila(1, 500, 100, 10, 20);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.memo);
        plantilla({c.memo, "MemoFechaGP", "MemoDebitosGP", "MemoCreditosGP", "ReportSaldoME1"});
        BandaDeBoleta b = banda();
        v.Total1 = v.Total2 = 123.45;
        c.llenar(b);
        EXPECT_EQ(texto(c.memo), kDiseno);
        EXPECT_EQ(texto("ReportSaldoME1"), kDiseno);
        EXPECT_DOUBLE_EQ(v.Total1, 123.45);
        EXPECT_DOUBLE_EQ(v.Total2, 123.45);
    }
}
