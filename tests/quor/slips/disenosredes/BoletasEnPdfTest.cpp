/*
 * Prints the network layouts to PDF and reads the pages back, comparing bar codes and text with
 * what the slip models hold. Layouts come by name from the registry that the base fixture fills,
 * and the base also supplies three slips: two with a debt and one with a credit. A shared helper
 * exports a run, scans its pages and extracts its text; the parameterised test uses the codes,
 * while the single tests look mainly for words on the page.
 */
#include "HojaLiquidada.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/redes/ModeloBapro.h"

#include "tests/quor/slips/disenos/PdfDeBoletas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Adds to the liquidated sheet a way to print a run and read it back.
class BoletasEnPdf : public HojaLiquidada
{
protected:
    // Lives as long as the test, so a PDF stays readable until the fixture is destroyed and the
    // folder is removed with it.
    QTemporaryDir salida;

    // The run of `nombre` as a PDF: the codes its pages scan to and its text.
    struct Impreso {
        // A multiset, because two slips may carry the same code and the number of times it is read
        // matters while the order does not.
        std::multiset<QString> codigos;
        QString texto;
    };
    // Exports the run and returns what can be read from the file. A failed export is reported with
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the reading then
    // goes on.
    Impreso imprimir(CorridaDeBoletas &corrida, const char *nombre)
    {
        const QString pdf = salida.filePath(QString::fromLatin1(nombre) + QStringLiteral(".pdf"));
        QString error;
        EXPECT_TRUE(corrida.exportarPdf(pdf, MargenesDeBoletas(), &error)) << error.toStdString();
        Impreso impreso;
        // The scanner writes one code per line, so a page with two codes arrives as one string and
        // is split here; a page without codes adds nothing.
        for (const QString &pagina : CodigosDelPdf(pdf))
            for (const QString &codigo : pagina.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                impreso.codigos.insert(codigo.trimmed());
        impreso.texto = TextoDelPdf(pdf);
        return impreso;
    }
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CodigosEnPdf : public BoletasEnPdf, public testing::WithParamInterface<const char *> {};

// Every bar code of each layout scans to the payment code its slip model gives; a credit has
// none but on the BAPRO owners' and operators' slips, which code it as nothing to pay.
TEST_P(CodigosEnPdf, CadaCodigoSeLeeComoLoDaSuModelo)
{
    const char *nombre = GetParam();
    // The layouts that give a code even for the credit of 7003.
    const QStringList codificanUnCredito{QStringLiteral("TFormBoletasBapro"), QStringLiteral("TFormBoletasBapro2"),
                                         QStringLiteral("TFormBoletasBapro3")};
    CorridaDeBoletas corrida(dm, diseno(nombre));
    ASSERT_EQ(corrida.boletas().size(), 3);
    std::multiset<QString> esperados;
    for (const ModeloDeBoleta &b : corrida.boletas()) {
        if (!b.codigo.isEmpty())
            esperados.insert(b.codigo);
        // The reader gives two equal codes of one page as one (a credit's two codes of nothing).
        const QString segundo = b.textos.value(QStringLiteral("QRLabelCodeBarNro2"));
        // A second code is expected only on slips for which MuestraSoloExpensa holds, and only
        // when it differs from the first.
        if (MuestraSoloExpensa(b) && !segundo.isEmpty() && segundo != b.codigo)
            esperados.insert(segundo);
    }
    // Slip 2 is the credit: its code must be empty exactly when the layout is not in the list
    // above.
    EXPECT_EQ(corrida.boletas()[2].codigo.isEmpty(), !codificanUnCredito.contains(QString::fromLatin1(nombre)));
    // The two slips with a debt must contribute codes; without this check, empty models and
    // unreadable pages would compare as equal.
    EXPECT_GE(esperados.size(), 2u);
    EXPECT_EQ(imprimir(corrida, nombre).codigos, esperados);
}

// The layout name is also the test's suffix, so a name added here must be valid as a test name:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Disenos, CodigosEnPdf,
                         testing::Values("TFormBoletasPagoFacil", "TFormBoletasPagoFacil2", "TFormBoletasPF2",
                                         "TFormBoletasPF2_Dravo", "TFormBoletasPF3", "TFormBoletasPF5",
                                         "TFormBoletasPF4", "TFormBoletasRP2", "TFormBoletasRipsa2",
                                         "TFormBoletasBapro", "TFormBoletasBapro2", "TFormBoletasBapro3",
                                         "TFormBoletasBapro4", "TFormBoletasRPBanelco", "TFormBoletasRPBanelco2"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(BoletasEnPdf, LasBoletasDetalladasImprimenLaColumnaConSuCoeficiente)
{
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasDetalladas"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasDetalladas");
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("Expensas A (2.500% de $ 10,000.00)"))) << impreso.texto.toStdString();
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("0007 - 00000121")));
    EXPECT_TRUE(impreso.codigos.empty());
}

TEST_F(BoletasEnPdf, RipsaMuestraLaUnidadEnJuicio)
{
    // Puts the first slip's unit under legal action, and returns to the first record after
    // posting, before the run is built.
    dm.Liquidacion->first();
    ASSERT_TRUE(dm.Liquidacion->edit());
    dm.Liquidacion->fieldByName(q("LEGALES"))->setValue(true);
    dm.Liquidacion->fieldByName(q("TEXTO_LEGA"))->setValue(q("Juicio"));
    ASSERT_TRUE(dm.Liquidacion->post());
    dm.Liquidacion->first();
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasRipsa2"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasRipsa2");
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("UNIDAD EN JUICIO"))) << impreso.texto.toStdString();
}

// The second amount is 1,000.00 + 1,000.00 x 0.03 x 10 / 30 = 1,010.00; the slip type's 2 %
// commission is not part of it.
TEST_F(BoletasEnPdf, LasBoletasConDosVencimientosImprimenAmbosImportes)
{
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasVence2Barrio"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasVence2Barrio");
    // 1,000.00 raised 3 % a month for the ten days between the due dates.
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("$ 1,010.00"))) << impreso.texto.toStdString();
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("00000121")));
}

} // namespace
