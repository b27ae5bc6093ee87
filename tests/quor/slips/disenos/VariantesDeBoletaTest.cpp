#include "quor/slips/disenos/TFormBoletasOperadores.h"
#include "quor/slips/disenos/TFormBoletasVence2.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

namespace {

class VariantesDeBoleta : public BoletasDePrueba
{
protected:
    QList<ModeloDeBoleta> boletas(DisenoDeBoletas &diseno)
    {
        filtrar();
        return CorridaDeBoletas(dm, diseno).boletas();
    }
};

// Operators' slips round up to whole pesos only when the building rounds; no receipt number.
TEST_F(VariantesDeBoleta, OperatorsRoundToWholePesos)
{
    TFormBoletasOperadores diseno;
    fila(1, 1000.40);
    EXPECT_DOUBLE_EQ(boletas(diseno)[0].total, 1000.40);
    Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), true}});
    const ModeloDeBoleta b = boletas(diseno)[0];
    EXPECT_DOUBLE_EQ(b.total, 1001);
    EXPECT_DOUBLE_EQ(b.redondeo, 0.60);
    EXPECT_TRUE(b.textos.value(q("Recibo")).isEmpty());
}

// Two due dates: 3 % a month on the capital for ten days, the same amount twice without a later
// second date, asterisks for a credit.
TEST_F(VariantesDeBoleta, TwoDueDates)
{
    TFormBoletasVence2 diseno;
    fila(1, 1000, 0, 20);
    fila(2, -10);
    QList<ModeloDeBoleta> b = boletas(diseno);
    EXPECT_EQ(b[0].textoImporte1, q("$ 1,020.00"));
    EXPECT_EQ(b[0].textoImporte2, q("$ 1,030.00"));
    EXPECT_EQ(b[0].vencimiento2, kVence2);
    EXPECT_EQ(b[1].textoImporte1, q("*******"));
    EXPECT_EQ(b[1].textoImporte2, q("*******"));

    Cambiar(dm.CtaEdificio, {7, 4, 0}, {{q("VENCE2"), kVence}});
    b = boletas(diseno);
    EXPECT_EQ(b[0].textoImporte2, q("$ 1,020.00"));
    EXPECT_EQ(b[0].vencimiento2, kVence);
}

// The operators' slip speaks of the operator; the two-date slip prints both amounts.
TEST_F(VariantesDeBoleta, WhatThePagesSay)
{
    fila(1, 1000);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("b.pdf"));
    TFormBoletasOperadores operadores;
    filtrar();
    ASSERT_TRUE(CorridaDeBoletas(dm, operadores).exportarPdf(pdf, {}));
    QString texto = TextoDelPdf(pdf);
    for (const char *visto : {"Resumen para el operador", "A FAVOR OPERADOR", "Recibo autorizado para el operador",
                              "OPERADOR:", "CODIGO OPERADOR:"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
    TFormBoletasVence2 vence2;
    ASSERT_TRUE(CorridaDeBoletas(dm, vence2).exportarPdf(pdf, {}));
    texto = TextoDelPdf(pdf);
    EXPECT_GE(texto.count(q("$ 1,010.00")), 4);
}

} // namespace
