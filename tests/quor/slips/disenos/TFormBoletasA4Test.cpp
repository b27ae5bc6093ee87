/*
 * Checks one slip layout in two ways: by the figures in the models a run gives, and by the text
 * read back from the PDF it exports. The fixture's constructor sets up one owner who owes and one
 * with a credit, so both tests start from the same two slips. Each test builds its own run over
 * that data and the shared layout object.
 */
#include "quor/slips/disenos/TFormBoletasA4.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

namespace {

class BoletasA4 : public BoletasDePrueba
{
protected:
    BoletasA4()
    {
        // The slip type and the rows have to be in place before filtrar(), which comes last so
        // that the runs see them.
        banco("290", 0);
        Cambiar(dm.Saldos, {7001, 1}, {{q("SALDO_E"), 150}, {q("SALDO_I"), 4.5}, {q("BOLETA"), true}});
        // Charges of March and one of February, which the detail shows as the earlier balance.
        for (const auto &[fecha, texto, importe] : {std::tuple{QDate(2026, 3, 5), "Vidrio 'roto' (hall)", 30.0},
                                                    {QDate(2026, 2, 20), "Cerrajería", 20.0}})
            Agregar(dm.CtaCte, {{q("PROPIETARI"), 7001}, {q("CUENTA"), 0}, {q("FECHA"), fecha},
                                {q("GASTOS_DES"), q(texto)}, {q("GASTOS_D"), importe}});
        fila(1, 1000, 0, 0, 50, {{q("FECHA"), QDate(2026, 3, 1)}});
        // A credit of 80.00: its slip shows asterisks instead of an amount to pay.
        fila(2, -80);
        filtrar();
    }

    TFormBoletasA4 diseno;
};

TEST_F(BoletasA4, TotalsAndTheParticularExpenseDetail)
{
    const QList<ModeloDeBoleta> b = CorridaDeBoletas(dm, diseno).boletas();
    ASSERT_EQ(b.size(), 2);
    // 1,000.00 + 50.00 of the row, plus 150.00 + 4.50 of account 1, is 1,204.50; the charges of
    // 30.00 and 20.00 appear in the detail without being added again.
    EXPECT_DOUBLE_EQ(b[0].total, 1204.50);
    EXPECT_EQ(b[0].textoImporte1, q("$ 1204.50"));
    EXPECT_EQ(b[0].datos.detalleGastos, q("Vidrio 'roto' (hall) ($ 30.00)  (Saldo anterior: $ 20.00)"));
    EXPECT_TRUE(b[0].letras.isEmpty());
    EXPECT_FALSE(b[0].conRedondeo);
    EXPECT_EQ(b[1].textoImporte1, q("******"));
}

// The stationery gets the data only; an owner without balance lines gets no balance titles.
TEST_F(BoletasA4, PrintedData)
{
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("a4.pdf"));
    ASSERT_TRUE(CorridaDeBoletas(dm, diseno).exportarPdf(pdf, {}));
    const QString texto = TextoDelPdf(pdf);
    for (const char *visto : {"Nro.:", "Vidrio 'roto' (hall) ($ 30.00)", "$ 1204.50", "1204.50", "******", "Resúmen de cuenta"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
    // Two slips are printed and the balance lines belong to 7001 alone, so the title must come out
    // exactly once.
    EXPECT_EQ(texto.count(q("Resúmen de cuenta")), 1);
    EXPECT_FALSE(texto.contains(q("SALDO FINAL")));
}

} // namespace
