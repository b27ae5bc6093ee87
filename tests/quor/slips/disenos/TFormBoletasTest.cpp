#include "quor/slips/disenos/TFormBoletas.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

namespace {

class BoletaGenerica : public BoletasDePrueba
{
protected:
    BoletaGenerica()
    {
        banco("0");
        Cambiar(dm.Saldos, {7001, 1}, {{q("SALDO_E"), 150}, {q("SALDO_I"), 4.5}, {q("BOLETA"), true}});
        fila(1, 1000, 0, 0, 0, {{q("RECIBONRO"), 123}});
        fila(2, 0);
        fila(3, -80);
        filtrar();
    }

    TFormBoletas diseno;
};

// The total adds the balances of the other accounts marked for the slip; a zero total has no
// words and a credit prints asterisks for the amount to pay.
TEST_F(BoletaGenerica, Figures)
{
    const QList<ModeloDeBoleta> b = CorridaDeBoletas(dm, diseno).boletas();
    ASSERT_EQ(b.size(), 3);
    EXPECT_DOUBLE_EQ(b[0].total, 1154.50);
    EXPECT_EQ(b[0].letras, q("MIL CIENTO CINCUENTA Y CUATRO PESOS CON CINCUENTA CTVS."));
    EXPECT_EQ(b[0].textos.value(q("Recibo")), q("0007 - 00000123"));
    EXPECT_DOUBLE_EQ(b[1].total, 0);
    EXPECT_EQ(b[1].letras, q("*******"));
    EXPECT_EQ(b[1].textoImporte1, q("$ 0.00"));
    EXPECT_TRUE(b[2].negativo);
    EXPECT_EQ(b[2].textoImporte1, q("*******"));
    for (const ModeloDeBoleta &boleta : b)
        EXPECT_TRUE(boleta.codigo.isEmpty());
}

// What the owner reads on the printed slip: receipt numbers, the balance line of account 1, the
// words, and asterisks after "TOTAL A ABONAR:" for a credit.
TEST_F(BoletaGenerica, PrintedSlip)
{
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("boletas.pdf"));
    ASSERT_TRUE(CorridaDeBoletas(dm, diseno).exportarPdf(pdf, {}));
    const QString texto = TextoDelPdf(pdf);
    EXPECT_GE(texto.count(q("0007 - 00000123")), 4);
    for (const char *visto : {"Expensas extraordinarias", "150.00", "4.50", "$ 1,154.50",
                              "MIL CIENTO CINCUENTA Y CUATRO PESOS CON CINCUENTA CTVS.", "Expensas Marzo Marzo 2026",
                              "Recibo autorizado para el propietario", "Recibo para la administración"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
    QString credito = texto.mid(texto.lastIndexOf(q("TOTAL A ABONAR:")));
    EXPECT_TRUE(credito.section(QLatin1Char('\n'), 0, 0).contains(q("*******"))) << credito.left(200).toStdString();
}

} // namespace
