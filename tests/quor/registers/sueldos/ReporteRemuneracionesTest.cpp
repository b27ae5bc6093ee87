#include "platform/report/export/PdfOutput.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/registers/sueldos/ReporteRemuneraciones.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

QString TextoDelPdf(const std::vector<report::Page> &paginas)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("recibo.pdf"));
    report::PdfOutput pdf(archivo, QStringLiteral("Recibos de sueldo"));
    for (const report::Page &pagina : paginas)
        pdf.addPage(pagina);
    QString error;
    EXPECT_TRUE(pdf.finish(&error)) << error.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

using ReporteRemuneraciones = DatosDeSueldos;

} // namespace

TEST_F(ReporteRemuneraciones, ElReciboSaleEnDosCopiasConElNetoEnLetras)
{
    FiltrarSueldos(dm, 1);
    CrearRecibo(dm, 12, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    AgregarLineaRecibo(dm, {1, 30, 1500});
    AgregarLineaRecibo(dm, {3, 11, 0});
    const std::vector<report::Page> paginas = PaginasDelRecibo(dm);
    ASSERT_EQ(paginas.size(), 2u);
    const QString texto = TextoDelPdf(paginas);
    EXPECT_EQ(texto.count(QStringLiteral("MIL TRESCIENTOS TREINTA Y CINCO PESOS")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Firma del Empleado")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Recibi el importe neto")), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("p/Consorcio Propietarios"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Gómez, Juan")));
    EXPECT_TRUE(texto.contains(QStringLiteral("165.00")));
}

TEST_F(ReporteRemuneraciones, UnNetoNegativoNoSeEscribeEnLetras)
{
    EXPECT_EQ(NetoEnLetras(-5.3), QStringLiteral("*******"));
    EXPECT_EQ(NetoEnLetras(1099), QStringLiteral("MIL NOVENTA Y NUEVE PESOS"));
}
