/*
 * Checks the values that LlenarDiccionario puts in a debt letter's dictionary, and the
 * late-payment interest that Punitorios reckons. The fixture stores a balance and some expense
 * sheets, then carta places the tables on owner 5001 and fills the dictionary for a chosen date.
 * The last test calls Punitorios directly, without tables.
 */
#include "quor/collections/morosos/DiccionarioDeIntimacion.h"
#include "quor/foundation/utiles/TDiccio.h"
#include "tests/quor/collections/CuentasDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class DiccionarioDeIntimacion : public CuentasDePrueba
{
protected:
    // The letter of owner 5001's ordinary account reckoned to `elegida`.
    TDiccio carta(const QDate &elegida)
    {
        // The dictionary is filled from the rows these tables stand on, so all three must be
        // placed first. The checks are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(dm.Saldos->locate(q("PROPIETARI;CUENTA"), {5001, 0}));
        EXPECT_TRUE(dm.Propietarios->locate(q("COD"), {5001}));
        EXPECT_TRUE(dm.Edificios->locate(q("COD"), {5}));
        TDiccio d;
        LlenarDiccionario(d, dm, elegida);
        return d;
    }
    void hoja(int planilla, bool liquidada, const QDate &vence)
    {
        ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaEdificio (EDIFICIO, PLANILLA, CUENTA, LIQUIDADA, VENCE) "
                                            "VALUES (5, ?, 0, ?, ?)"),
                                          {planilla, int(liquidada), vence.toString(Qt::ISODate)}));
    }
};

TEST_F(DiccionarioDeIntimacion, SinHojaLiquidadaNoHayPunitoriosNiVencimiento)
{
    edificio({{q("INTXEXP"), 3.0}});
    saldo(5001, 0, {{q("SALDO_E"), 1000.0}, {q("SALDO_I"), 20.0}, {q("SALDO_G"), 0.0}});
    hoja(1, false, QDate(2026, 3, 10)); // not liquidated: it does not count
    const TDiccio d = carta(QDate(2026, 4, 9));
    EXPECT_EQ(d.Valor(q("PUNITORIOS")), q("      0.00"));
    EXPECT_EQ(d.Valor(q("FECHA_VENCIDA")), QString());
    EXPECT_EQ(d.Valor(q("TOTAL")), q("  1,020.00"));
    // The key is in lower case here and in upper case in the next test: the lookup ignores case.
    EXPECT_EQ(d.Valor(q("total_letras")), q("mil veinte"));
    EXPECT_EQ(d.Valor(q("VENCIMIENTO")), q("09/04/2026"));
    EXPECT_EQ(d.Valor(q("PROPIETARIOS.UNIDAD")), q("1"));
    EXPECT_EQ(d.Valor(q("EDIFICIOS.NOMBRE")), q("Consorcio de prueba"));
    EXPECT_EQ(d.Valor(q("SALDOS.SALDO_E")), q("  1,000.00"));
}

// From 10 March to 9 April there are 30 days, a whole month at 3%: 900.00 x 0.03 = 27.00, and
// 900.00 + 10.25 + 27.00 = 937.25. On 9 March the sheet is not yet due, so nothing is added. Sheet
// 3 is later but not liquidated, so sheet 2 gives the due date.
TEST_F(DiccionarioDeIntimacion, LosPunitoriosCorrenPorDiaDesdeElVencimientoDeLaUltimaHojaLiquidada)
{
    edificio({{q("INTXEXP"), 3.0}});
    saldo(5001, 0, {{q("SALDO_E"), 900.0}, {q("SALDO_I"), 10.25}, {q("SALDO_G"), 0.0}});
    hoja(1, true, QDate(2026, 2, 10));
    hoja(2, true, QDate(2026, 3, 10));
    hoja(3, false, QDate(2026, 4, 10));
    const std::tuple<QDate, const char *, const char *, const char *> casos[] = {
        {QDate(2026, 4, 9), "     27.00", "    937.25", "novecientos treinta y siete con veinticinco cvos."},
        {QDate(2026, 3, 9), "      0.00", "    910.25", "novecientos diez con veinticinco cvos."},
    };
    for (const auto &[elegida, punitorios, total, letras] : casos) {
        const TDiccio d = carta(elegida);
        EXPECT_EQ(d.Valor(q("FECHA_VENCIDA")), q("10/03/2026"));
        EXPECT_EQ(d.Valor(q("PUNITORIOS")), q(punitorios));
        EXPECT_EQ(d.Valor(q("TOTAL")), q(total));
        EXPECT_EQ(d.Valor(q("TOTAL_LETRAS")), q(letras));
    }
}

TEST(Punitorios, SeCuentanPorDiasEnterosYNuncaSonNegativos)
{
    const QDate vence(2026, 3, 10);
    EXPECT_NEAR(Punitorios(vence, QDate(2026, 4, 9), 3, 900), 27.0, 1e-9);
    // One day is a thirtieth of the monthly rate: 900 x 0.03 / 30 = 0.9.
    EXPECT_NEAR(Punitorios(vence, QDate(2026, 3, 11), 3, 900), 0.9, 1e-9);
    EXPECT_EQ(Punitorios(vence, QDate(2026, 3, 1), 3, 900), 0.0);
    // A null due date, as when no sheet is liquidated, gives zero.
    EXPECT_EQ(Punitorios(QDate(), QDate(2026, 4, 9), 3, 900), 0.0);
}

} // namespace
