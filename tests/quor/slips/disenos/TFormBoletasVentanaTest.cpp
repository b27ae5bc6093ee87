/*
 * Covers the text that joins an owner's fixed charges and the two envelope layouts, one with
 * letterhead and one without. The first test calls the joining function directly on hand-made
 * data. The others change the building, office, owner or sheet records first, then build a run and
 * compare its models or the text of its exported PDF. The records must be posted before the run is
 * created, because the run takes its figures from them.
 */
#include "quor/slips/disenos/TFormBoletasVentana.h"
#include "quor/slips/disenos/TFormBoletasVentana2.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

namespace {

TEST(GastosFijosDeBoleta, EachChargeAfterTheFirstPairFollowsASlash)
{
    // A charge of 0 is left out together with its caption. The slash belongs to the position, not
    // to what came before: with only the second charge set, the text still begins with " / ".
    const struct {
        std::array<double, 4> montos;
        const char *texto;
    } casos[] = {
        {{0, 1500, 0, 0}, " / Ascensor $ 1,500.00"},
        {{200, 0, 0, 35.5}, "Cochera $ 200.00 / Baulera $ 35.50"},
        {{0, 0, 0, 0}, ""},
    };
    const char *textos[] = {"Cochera", "Ascensor", "Pileta", "Baulera"};
    for (const auto &c : casos) {
        DatosDeBoleta d;
        // All four captions are filled even where the amount is 0, so it is the amount that
        // decides whether a charge shows.
        for (int i = 0; i < 4; ++i)
            d.gastosFijos[i] = {QString::fromLatin1(textos[i]), c.montos[i]};
        EXPECT_EQ(GastosFijosDeBoleta(d).toStdString(), c.texto);
    }
}

class BoletasVentana : public BoletasDePrueba
{
protected:
    BoletasVentana()
    {
        banco("291", 0);
        // The cents are there for the rounding test: 1,000.25 goes up to 1,001.00, a rounding of
        // 0.75.
        fila(1, 1000.25);
        filtrar();
    }
};

// The envelope slip rounds up to whole pesos when the building rounds; its legal note falls back
// on the office's note, which the slip without letterhead leaves out.
TEST_F(BoletasVentana, RoundingAndLegalNote)
{
    // edit() works on the current record, hence first() before it; a failure of either ends the
    // test before a field is touched.
    ASSERT_TRUE(dm.Admin->first() && dm.Admin->edit());
    dm.Admin->fieldByName(q("NOTA3"))->setValue(q("Pague en término."));
    ASSERT_TRUE(dm.Admin->post());
    Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), true}});
    TFormBoletasVentana ventana;
    TFormBoletasVentana2 ventana2;
    // value(0) gives a default model when the run has no slips, so an empty run fails the checks
    // below instead of reading out of range.
    const ModeloDeBoleta b = CorridaDeBoletas(dm, ventana).boletas().value(0);
    EXPECT_DOUBLE_EQ(b.total, 1001);
    EXPECT_DOUBLE_EQ(b.redondeo, 0.75);
    EXPECT_EQ(b.textos.value(q("QRMemo1")), q("Pague en término."));
    EXPECT_TRUE(CorridaDeBoletas(dm, ventana2).boletas().value(0).textos.value(q("QRMemo1")).isEmpty());

    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("v.pdf"));
    ASSERT_TRUE(CorridaDeBoletas(dm, ventana).exportarPdf(pdf, {}));
    QString texto = TextoDelPdf(pdf);
    EXPECT_TRUE(texto.contains(q("LIQUIDACIONES ANTERIORES A OCTUBRE 2007."))) << texto.toStdString();
    EXPECT_GE(texto.count(q("10/03/2026")), 4);
    // The second layout is exported over the same path, so the text has to be read again before
    // the checks that follow.
    ASSERT_TRUE(CorridaDeBoletas(dm, ventana2).exportarPdf(pdf, {}));
    texto = TextoDelPdf(pdf);
    EXPECT_FALSE(texto.contains(q("OCTUBRE 2007")));
    EXPECT_TRUE(texto.contains(q("$ 1,001.00")));
}

// The header prints the sheet's name with the owner's coefficients and the amounts prorated in the
// sheet's first two columns.
TEST_F(BoletasVentana, HeaderShowsTheOwnersShareOfTheFirstTwoColumns)
{
    // Coefficients print with six decimals: 0.25 is expected as 0.250000 and 0.5 as 0.500000.
    Cambiar(dm.Propietarios, {7001}, {{q("COEF1"), 0.25}, {q("COEF2"), 0.5}});
    // Edits the sheet record the table already stands on; no search is made here, so the fixture
    // must have left it on the right one.
    ASSERT_TRUE(dm.CtaEdificio->edit());
    dm.CtaEdificio->fieldByName(q("PRORRATEAR1"))->setValue(1000000);
    dm.CtaEdificio->fieldByName(q("PRORRATEAR2"))->setValue(200);
    ASSERT_TRUE(dm.CtaEdificio->post());
    TFormBoletasVentana ventana;
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("v.pdf"));
    ASSERT_TRUE(CorridaDeBoletas(dm, ventana).exportarPdf(pdf, {}));
    const QString texto = TextoDelPdf(pdf);
    for (const char *esperado : {"Expensas Marzo", "0.250000", "$ 1,000,000.00", "0.500000", "$ 200.00"})
        EXPECT_TRUE(texto.contains(q(esperado))) << esperado << "\n" << texto.toStdString();
}

} // namespace
