/*
 * Checks the sheet of address labels from table rows to printed text. The first test fills owners
 * and a sheet definition, turns the definition into a report, runs it over the filtered owners
 * into a PDF and compares the extracted text with a stored golden file. The other two cover the
 * edges: a building with nothing to print, and a report built from a default sheet.
 */
#include "quor/registers/reportes/ReporteEtiquetas.h"

#include "platform/report/export/ExportFilter.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/data/TableSource.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the external pdftotext, where "-" sends the text to standard output and -layout keeps the
// columns side by side, so the golden text also fixes where each label stands.
QString TextoDelPdf(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString Dorado(const char *nombre)
{
    QFile archivo(CarpetaDeFixtures() + QStringLiteral("/registers/") + QString::fromLatin1(nombre));
    archivo.open(QIODevice::ReadOnly);
    return QString::fromUtf8(archivo.readAll());
}

} // namespace

// Six marked owners on a page with room for two labels a column: three columns of two.
TEST(ReporteEtiquetas, AThreeColumnPageInMillimetresMatchesItsGoldenText)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(5, QStringLiteral("Torre"), 7);
    TDM1 &dm = carpeta.dm();
    const char *calles[] = {"Belgrano 10", "Mitre 220", "Sarmiento 3", "Alsina 45", "Moreno 7", "Rivadavia 9", "Laprida 1"};
    for (int i = 0; i < 7; ++i) {
        dm.Propietarios->findKey({5001 + i});
        dm.Propietarios->edit();
        dm.Propietarios->fieldByName(QStringLiteral("DIRECCION"))->setValue(QString::fromLatin1(calles[i]));
        // Odd rows get a null postal code, so Mitre 220, Alsina 45 and Rivadavia 9 also cover an
        // address without one.
        dm.Propietarios->fieldByName(QStringLiteral("CPOSTAL"))->setValue(i % 2 ? QString() : QStringLiteral("2000"));
        dm.Propietarios->fieldByName(QStringLiteral("LOCALIDAD"))->setValue(QStringLiteral("Rosario"));
        dm.Propietarios->fieldByName(QStringLiteral("PROVINCIA"))->setValue(QStringLiteral("Santa Fe"));
        // Only owner 5003, Sarmiento 3, stays unmarked: six of the seven are left to print.
        dm.Propietarios->fieldByName(QStringLiteral("ETIQUETA"))->setValue(i != 2);
        ASSERT_TRUE(dm.Propietarios->post());
    }
    dm.Etiquetas->append();
    // Height 80 less margins of 10 and 10 leaves 60, room for two labels of 30; three columns then
    // hold exactly the six marked owners, hence the single page expected below.
    for (const auto &[campo, valor] : {std::pair{"PaperWidth", 210.0}, std::pair{"PaperLenght", 80.0}, std::pair{"MarginTop", 10.0},
                                       std::pair{"MarginBottom", 10.0}, std::pair{"MarginLeft", 5.0}, std::pair{"MarginRight", 5.0},
                                       std::pair{"LabelHeight", 30.0}, std::pair{"Columns", 3.0}, std::pair{"ColumnSpace", 4.0}})
        dm.Etiquetas->fieldByName(QString::fromLatin1(campo))->setValue(valor);
    ASSERT_TRUE(dm.Etiquetas->post());

    const HojaDeEtiquetas hoja = LeerHojaDeEtiquetas(dm);
    EXPECT_EQ(hoja.columnas, 3);
    report::Report reporte = ReporteDeEtiquetas(hoja, {});
    EXPECT_EQ(reporte.page.columns, 3);
    EXPECT_DOUBLE_EQ(reporte.page.marginLeft, 5);
    EXPECT_DOUBLE_EQ(reporte.bands.at(0).height, 30);
    // The runner takes its rows from this table, so the filter alone keeps out the unmarked owner.
    dm.Propietarios->setFilter(QStringLiteral("(Edificio = 5) and (Etiqueta = True)"));
    dm.Propietarios->setFiltered(true);
    report::TableSource fuente(dm.Propietarios);
    report::ReportData datos;
    datos.add(QStringLiteral("Propietarios"), &fuente);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("etiquetas.pdf"));
    auto salida = report::ExportFilter::create(report::ExportFormat::Pdf, pdf, QString());
    EXPECT_EQ(report::ReportRunner(reporte, datos).run(*salida), 1);
    ASSERT_TRUE(salida->finish());
    EXPECT_EQ(TextoDelPdf(pdf), Dorado("etiquetas.txt"));
}

TEST(ReporteEtiquetas, WithoutMarkedOwnersOnlyTheWarning)
{
    // No owner is marked here, so the call must return 0, show one message and leave the table
    // unfiltered.
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(ImprimirEtiquetas(carpeta.dm(), 5, {}), 0);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No hay propietarios seleccionados para generar etiquetas."));
    EXPECT_FALSE(carpeta.dm().Propietarios->isFiltered());
}

TEST(ReporteEtiquetas, WithoutCodeTheFirstLineIsEmpty)
{
    // The empty line is kept as element 0 instead of being dropped, so the bold element is still
    // found at index 4.
    const report::Report reporte = ReporteDeEtiquetas({}, {true, true, true});
    const report::Element &primera = reporte.bands.at(0).elements.at(0);
    EXPECT_TRUE(primera.text.isEmpty());
    EXPECT_EQ(primera.alignment, report::Alignment::Center);
    EXPECT_TRUE(reporte.bands.at(0).elements.at(4).font.bold);
}
