#include "quor/slips/disenos/TFormBoletasRP.h"

#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

#include "platform/report/render/FontConversion.h"
#include "platform/report/render/PageCollector.h"
#include "platform/sys/Windows1252.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QFile>
#include <QFontMetricsF>

namespace {

class ImpresionRapipago : public BoletasDePrueba
{
protected:
    ImpresionRapipago()
    {
        Cambiar(dm.Propietarios, {7001}, {{q("NOMBRE"), q("Peña, Ana")}});
        fila(1, 1000, 200, 12.5);
        fila(2, -50);
        filtrar();
    }
    QString archivoDeDeuda() const
    {
        return DirAplicacion + q("QuorBanelco/Marzo 2026/Torre Norte Marzo 2026.dat");
    }

    TFormBoletasRP diseno;
    QTemporaryDir carpetaPdf;
};

// One page per slip; the first shows its amounts and words and scans to its code, the credit
// shows asterisks and carries no bar code.
TEST_F(ImpresionRapipago, PdfShowsTheFiguresAndScansToTheCode)
{
    CorridaDeBoletas corrida(dm, diseno);
    const QString pdf = carpetaPdf.filePath(q("rapipago.pdf"));
    ASSERT_TRUE(corrida.exportarPdf(pdf, {}));
    const QString texto = TextoDelPdf(pdf);
    for (const char *visto : {"Peña, Ana", "$ 1,212.50", "MIL DOSCIENTOS DOCE PESOS CON CINCUENTA CTVS.", "200.00",
                              "12.50", "10/03/2026", "20/03/2026", "******", "*******", "Recibo para el proceso"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
    const QList<ModeloDeBoleta> &b = corrida.boletas();
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0].textoImporte2, q("$ 1,224.50")); // (1,000.00 + 200.00) x 1.01 + 12.50
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "zbarimg o pdftoppm no están instalados";
    EXPECT_EQ(CodigosDelPdf(pdf), (QStringList{b[0].codigo, QString()}));
}

// Preview then print lays the report out twice; the debt file is written by the first only, with
// one line for the slip that has a code, in Windows-1252 with CR LF.
TEST_F(ImpresionRapipago, DebtFileOncePerRun)
{
    diseno.DeudaGuardada = false;
    CorridaDeBoletas corrida(dm, diseno);
    report::PageCollector vista, impresion;
    EXPECT_EQ(corrida.imprimir(vista, {}), 2);
    QFile archivo(archivoDeDeuda());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray escrito = archivo.readAll();
    EXPECT_EQ(escrito, sys::toWindows1252(corrida.boletas()[0].lineaDeuda + q("\r\n")));
    EXPECT_TRUE(escrito.startsWith("FAC Marzo 2026\t0\t4\t7001\t10/03/2026\t1,212.50\t20/03/2026\t1,224.50\t"));
    archivo.close();
    ASSERT_TRUE(QFile::remove(archivoDeDeuda()));
    EXPECT_EQ(corrida.imprimir(impresion, {}), 2);
    EXPECT_FALSE(QFile::exists(archivoDeDeuda()));
}

// A run whose slips all lack a code writes nothing and leaves the mark clear.
TEST_F(ImpresionRapipago, NoCodeNoFile)
{
    Cambiar(dm.Liquidacion, {7, 4, 0, 7001}, {{q("LEGALES"), true}});
    filtrar();
    CorridaDeBoletas corrida(dm, diseno);
    report::PageCollector paginas;
    corrida.imprimir(paginas, {});
    EXPECT_FALSE(QFile::exists(archivoDeDeuda()));
    EXPECT_FALSE(diseno.DeudaGuardada);
}

// Printed with the usual margins of 10 mm, every element of the slip lies within the band's frame
// and the page, and every text that is not wrapped fits its element: no box sticks out, the frame
// line crosses no amount and the last receipt's "IMPORTE" box is not cut at the page edge.
TEST_F(ImpresionRapipago, CadaElementoQuedaDentroDelMarcoYDeLaPagina)
{
    CorridaDeBoletas corrida(dm, diseno);
    report::PageCollector paginas;
    ASSERT_EQ(corrida.imprimir(paginas, {10, 10, 10, 10}), 2);
    const double holgura = 0.01;
    for (const report::Page &p : paginas.pages) {
        const QRectF hoja(QPointF(0, 0), p.size);
        for (const report::PlacedBand &b : p.bands) {
            EXPECT_TRUE(hoja.contains(b.rect)) << b.name.toStdString();
            const QRectF &marco = b.rect; // the items stand on the page, as the band does
            for (const report::PlacedItem &i : b.items) {
                const report::Element &e = i.element;
                const std::string nombre = (e.name.isEmpty() ? e.text : e.name).toStdString();
                const QRectF r(e.left, e.top, e.width, e.height);
                EXPECT_GE(r.left(), marco.left() - holgura) << nombre;
                EXPECT_GE(r.top(), marco.top() - holgura) << nombre;
                EXPECT_LE(r.right(), marco.right() + holgura) << nombre;
                EXPECT_LE(r.bottom(), marco.bottom() + holgura) << nombre;
                const bool linea = e.kind == report::ElementKind::Label || e.kind == report::ElementKind::DataField
                                || e.kind == report::ElementKind::Expression;
                if (!linea || e.wordWrap || e.text.isEmpty())
                    continue;
                const QFontMetricsF medidas(report::layoutFont(e.font));
                EXPECT_LE(medidas.horizontalAdvance(e.text) / report::kUnitsPerMm, e.width + holgura) << nombre;
            }
        }
    }
}

// The liquidation stores the amount to pay (22,457.00 rounded up) in every row; the slip asks for
// it only when the building rounds, else for what the current account was debited, to the cent.
struct RedondeoDelEdificio {
    bool redondea;
    const char *importe; // the first amount as the code carries it, in cents
};

class CodigoRapipago : public BoletasDePrueba, public testing::WithParamInterface<RedondeoDelEdificio>
{
};

TEST_P(CodigoRapipago, LlevaElImporteDeLaCuentaSalvoQueElEdificioRedondee)
{
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "zbarimg o pdftoppm no están instalados";
    Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), GetParam().redondea}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
    fila(1, 22456.79, 0, 0, 0, {{q("REDONDEO"), 22457.0}});
    filtrar();
    TFormBoletasRP diseno;
    CorridaDeBoletas corrida(dm, diseno);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("rapipago.pdf"));
    ASSERT_TRUE(corrida.exportarPdf(pdf, {}));
    const QStringList codigos = CodigosDelPdf(pdf);
    ASSERT_EQ(codigos.size(), 1);
    ASSERT_EQ(codigos[0].size(), 44) << codigos[0].toStdString();
    // First number, building, owner and sheet (3 + 4 + 4 + 11 digits), then the first amount.
    EXPECT_EQ(codigos[0].mid(22, 8), q(GetParam().importe));
}

INSTANTIATE_TEST_SUITE_P(Redondeo, CodigoRapipago,
                         testing::Values(RedondeoDelEdificio{false, "02245679"}, RedondeoDelEdificio{true, "02245700"}),
                         [](const testing::TestParamInfo<RedondeoDelEdificio> &info) {
                             return std::string(info.param.redondea ? "EdificioQueRedondea" : "EdificioSinRedondeo");
                         });

} // namespace
