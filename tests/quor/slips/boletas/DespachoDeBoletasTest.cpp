/*
 * Checks two lookups made before slips are printed: from the slip type to its layout, and from
 * four option texts to the page margins. Both are called directly and need no database, so each
 * table row stands alone.
 */
#include "quor/slips/boletas/DespachoDeBoletas.h"

#include <gtest/gtest.h>

namespace {

// The expected choice for one slip type: ventana names a built-in layout and plantilla a template,
// and convenio tells whether an agreement number is required.
struct CasoDeTipo {
    const char *codigo;
    const char *ventana;
    const char *plantilla;
    bool convenio;
};

// Which layout prints each slip type, and which need an agreement number.
TEST(DespachoDeBoletas, EachSlipTypeChoosesItsLayout)
{
    // The type is matched exactly: " 305" with a leading space and "campos.qr2" in small letters
    // both fall back to TFormBoletas, which needs no agreement. 303 and 303400 are separate types,
    // so a match on the first digits alone would pick the wrong layout.
    const CasoDeTipo casos[] = {
        {"305", "TFormBoletasPagoFacil", "", true},      {"292", "TFormBoletasPagoFacil", "", true},
        {"303", "TFormBoletasRP", "", true},             {"303400", "TFormBoletasRPBanelco", "", true},
        {"612", "TFormBoletasBapro2", "", true},         {"289", "TFormBoletasDetalladas", "", false},
        {"290", "TFormBoletasA4", "", false},            {"201", "TFormBoletasVence2Barrio", "", false},
        {"297", "", "BoletasPF.QR2", true},              {"Campos.QR2", "", "CAMPOS.QR2", false},
        {" 305", "TFormBoletas", "", false},             {"", "TFormBoletas", "", false},
        {"0", "TFormBoletas", "", false},                {"campos.qr2", "TFormBoletas", "", false},
    };
    for (const CasoDeTipo &c : casos) {
        const TipoDeBoleta tipo = ElegirTipoDeBoleta(QString::fromLatin1(c.codigo));
        EXPECT_EQ(tipo.ventana.toStdString(), c.ventana) << c.codigo;
        EXPECT_EQ(tipo.plantilla.toStdString(), c.plantilla) << c.codigo;
        EXPECT_EQ(tipo.convenio, c.convenio) << c.codigo;
    }
}

// The four margins stand or fall together: one text that is no whole number, such as x or 12.5,
// discards the valid ones too and gives 10 at the top and 0 elsewhere.
TEST(DespachoDeBoletas, MarginsAreWholeNumbersOrTheDefaults)
{
    const struct {
        const char *sup, *izq, *inf, *der;
        MargenesDeBoletas esperados;
    } casos[] = {
        {"10", "15", "x", "5", {10, 0, 0, 0}},
        {"12", "15", "8", "5", {12, 15, 8, 5}},
        {"12.5", "15", "8", "5", {10, 0, 0, 0}},
        {"", "15", "8", "5", {10, 0, 0, 0}},
    };
    for (const auto &c : casos) {
        const MargenesDeBoletas m = MargenesDesdeOpciones(QString::fromLatin1(c.sup), QString::fromLatin1(c.izq),
                                                          QString::fromLatin1(c.inf), QString::fromLatin1(c.der));
        EXPECT_EQ(m.superior, c.esperados.superior) << c.sup << c.izq << c.inf << c.der;
        EXPECT_EQ(m.izquierdo, c.esperados.izquierdo);
        EXPECT_EQ(m.inferior, c.esperados.inferior);
        EXPECT_EQ(m.derecho, c.esperados.derecho);
    }
}

} // namespace
