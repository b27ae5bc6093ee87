#include "DesglosesDePrueba.h"

#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

using MemosDePlantilla = DesglosesDePrueba;

// The debt by the building's column titles with the other accounts; only a building that rounds
// takes the totals from these lines, and then always lists the rounding. The totals and the
// second due date go to their labels, or five asterisks with one due date.
TEST_F(MemosDePlantilla, ColumnasDeExpensas)
{
    plantilla({"MemoDetalleME", "MemoMontosME", "MemoDetalleME2", "MemoMontosME2", "MemoDetalleME3", "ReportSaldoME1",
               "ReportSaldoME7", "ReportSaldoME2", "ReportSaldoME8", "ReportVence2", "ReportVence4"});
    Cambiar(dm.Edificios, {7}, {{q("COL1"), q("Ord.")}, {q("COL2"), q("Fondo")}, {q("COL3"), q("Vacía")}});
    redondear();
    saldo(1, 1, "Extraordinaria", 200.00, 10.00, 5.00);
    fila(1, 400, 100, 5, 0, {{q("TOTAL_COL1"), 300.0}, {q("TOTAL_COL2"), 100.0}});
    fila(2, 100, -50, 0, 0, {{q("TOTAL_COL1"), 100.0}});
    const struct {
        int unidad;
        bool redondea;
        double gastos;
        bool dosFechas;
        QStringList textos, montos;
        const char *total1, *total2, *vence2;
    } casos[] = {
        {1, false, 20.40, true,
         L({"Deuda", "Intereses", "Ord.", "Fondo", "Extraordinaria", "Gastos particulares"}),
         L({"100.00", "5.00", "300.00", "100.00", "215.00", "20.40"}), "$ 123.45", "$ 130.00", "20/03/2026"},
        // 740.40 up to 741.00; 700.00 x 1.01 + 15.00 + 25.40 = 747.40 up to 748.00
        {1, true, 20.40, true,
         L({"Deuda", "Intereses", "Ord.", "Fondo", "Extraordinaria", "Gastos particulares", "Redondeo"}),
         L({"100.00", "5.00", "300.00", "100.00", "215.00", "20.40", "0.60"}), "$ 741.00", "$ 748.00", "20/03/2026"},
        {1, true, 20.00, false,
         L({"Deuda", "Intereses", "Ord.", "Fondo", "Extraordinaria", "Gastos particulares", "Redondeo"}),
         L({"100.00", "5.00", "300.00", "100.00", "215.00", "20.00", "0.00"}), "$ 740.00", "*****", "*****"},
        {2, false, 0, true, L({"Saldo a favor", "Ord."}), L({"-50.00", "100.00"}), "$ 123.45", "$ 130.00",
         "20/03/2026"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.unidad << " " << c.redondea << " " << c.gastos);
        Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), c.redondea}});
        Cambiar(dm.Liquidacion, {7, 4, 0, 7000 + c.unidad}, {{q("GASTOS_EXT"), c.gastos}});
        BandaDeBoleta b = banda(c.unidad);
        if (!c.dosFechas)
            contexto.vence2 = contexto.vence;
        v.Total1 = 123.45;
        v.Total2 = 130.00;
        LlenarColumnasDeExpensas(b);
        EXPECT_EQ(lineas("MemoDetalleME"), c.textos);
        EXPECT_EQ(lineas("MemoMontosME"), c.montos);
        EXPECT_EQ(lineas("MemoDetalleME2"), c.textos);
        EXPECT_EQ(lineas("MemoMontosME2"), c.montos);
        EXPECT_EQ(texto("MemoDetalleME3"), kDiseno);
        EXPECT_EQ(texto("ReportSaldoME1"), q(c.total1));
        EXPECT_EQ(texto("ReportSaldoME7"), q(c.total1));
        EXPECT_EQ(texto("ReportSaldoME2"), q(c.total2));
        EXPECT_EQ(texto("ReportSaldoME8"), q(c.total2));
        EXPECT_EQ(texto("ReportVence2"), q(c.vence2));
        EXPECT_EQ(texto("ReportVence4"), q(c.vence2));
        EXPECT_TRUE(dm.Saldos->filter().isEmpty());
        EXPECT_FALSE(dm.Saldos->isFiltered());
    }
}

// A band named "BANDAMEMOS" sums up everything the owner owes on the first due date: his other
// accounts' liquidation rows of that date, listed by their balance row's description when there
// is one and counted in any case, with totals of their own for both due dates.
TEST_F(MemosDePlantilla, BandaAMemos)
{
    plantilla({"MemoD1", "MemoM1", "MemoD2", "MemoM2", "MemoD3", "LabelTotal1", "LabelTotal5", "LabelTotal2",
               "LabelTotal6", "LabelTotal7"});
    fila(1, 500, 100, 10.40, 0);
    fila(1, 300, 50, 0, 0, {}, 5, 1);   // listed under its balance row
    fila(1, 40, -40, 0, 0, {}, 6, 2);   // adds up to 0: no line
    fila(1, 75, 0, 0, 0, {}, 7, 3);     // no balance row: no line, but counted
    fila(1, 999, 0, 0, 0, {{q("VENCE"), QDate(2026, 4, 10)}}, 8, 1);
    fila(2, 888, 0, 0, 0, {}, 5, 1);
    saldo(1, 1, "Extraordinaria", 0, 0, 0);
    const struct {
        bool redondea;
        QStringList textos, montos;
        const char *total1, *total2;
    } casos[] = {
        // 1,025.00 x 1.01 + 10.40
        {false, L({"Expensas Marzo", "Deuda anterior", "Intereses", "Extraordinaria"}),
         L({"500.00", "100.00", "10.40", "350.00"}), "$ 1,035.40", "$ 1,045.65"},
        {true, L({"Expensas Marzo", "Deuda anterior", "Intereses", "Extraordinaria", "Redondeo"}),
         L({"500.00", "100.00", "10.40", "350.00", "0.60"}), "$ 1,036.00", "$ 1,046.00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.redondea);
        if (c.redondea)
            redondear();
        BandaDeBoleta b = banda();
        const QString filtro = dm.Liquidacion->filter();
        LlenarMemosDeBandaAMemos(b);
        EXPECT_EQ(lineas("MemoD1"), c.textos);
        EXPECT_EQ(lineas("MemoM1"), c.montos);
        EXPECT_EQ(lineas("MemoD2"), c.textos);
        EXPECT_EQ(lineas("MemoM2"), c.montos);
        EXPECT_TRUE(texto("MemoD3").isEmpty());
        EXPECT_EQ(texto("LabelTotal1"), q(c.total1));
        EXPECT_EQ(texto("LabelTotal5"), q(c.total1));
        EXPECT_EQ(texto("LabelTotal2"), q(c.total2));
        EXPECT_EQ(texto("LabelTotal6"), q(c.total2));
        EXPECT_EQ(texto("LabelTotal7"), kDiseno);
        EXPECT_EQ(dm.Liquidacion->filter(), filtro);
        EXPECT_TRUE(dm.Liquidacion->isFiltered());
        EXPECT_EQ(dm.Liquidacion->fieldByName(q("PROPIETARI"))->asInteger(), 7001);
        EXPECT_EQ(dm.Liquidacion->fieldByName(q("TIPOCUENTA"))->asInteger(), 0);
    }
}

// Without both memos of the first pair the band's memos are only cleared and its totals stay.
TEST_F(MemosDePlantilla, BandaAMemosSinElPrimerPar)
{
    plantilla({"MemoD1", "MemoD2", "MemoM2", "LabelTotal1"});
    fila(1, 500);
    BandaDeBoleta b = banda();
    LlenarMemosDeBandaAMemos(b);
    EXPECT_TRUE(texto("MemoD1").isEmpty());
    EXPECT_TRUE(texto("MemoM2").isEmpty());
    EXPECT_EQ(texto("LabelTotal1"), kDiseno);
}
