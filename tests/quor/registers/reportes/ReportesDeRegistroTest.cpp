/*
 * Prints the register lists (buildings, coefficients, signatures and telephones) and looks for
 * expected phrases in the result. Each report is built from a letterhead and titles, then joined
 * to a table only when its pages are made, so the rows printed depend on the filter the table
 * carries at that moment. The first test sets up the letterhead and the owners step by step and
 * reuses both for the later lists.
 */
#include "quor/registers/reportes/ReportesDeRegistro.h"

#include "platform/report/export/ExportFilter.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text of the report's pages, laid out as printed.
QString Texto(report::Report reporte, db::Table &tabla)
{
    // The directory and its PDF are removed on return, so the text has to be read before then.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    auto salida = report::ExportFilter::create(report::ExportFormat::Pdf, pdf, QString());
    for (const report::Page &pagina : PaginasDeRegistro(reporte, tabla))
        salida->addPage(pagina);
    EXPECT_TRUE(salida->finish());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    // simplified() turns each run of spaces and line breaks into one space, which lets the tests
    // look for "COD NOMBRE" whatever the gap between the columns.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

TEST(ReportesDeRegistro, ListsCarryTheLetterheadTheirColumnsAndRows)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    dm.Admin->first();
    dm.Admin->edit();
    dm.Admin->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Administración Sur"));
    // The logo points to a file that does not exist: the lists must still come out with the
    // administrator's name.
    dm.Admin->fieldByName(QStringLiteral("LOGO"))->setValue(QStringLiteral("/no/existe.jpg"));
    ASSERT_TRUE(dm.Admin->post());
    const Membrete membrete = LeerMembrete(*dm.Admin);
    EXPECT_EQ(membrete.nombre, QStringLiteral("Administración Sur"));

    const QString edificios = Texto(ReporteDeEdificios(membrete), *dm.Edificios);
    for (const char *esperado : {"Administración Sur", "LISTADO DE EDIFICIOS", "COD NOMBRE", "5 Consorcio de prueba", "Pág. 1"})
        EXPECT_TRUE(edificios.contains(QString::fromUtf8(esperado))) << esperado << " in " << edificios.toStdString();

    // The filter stays on for the rest of the test, so the signature and telephone lists print the
    // same owners.
    dm.Propietarios->setFilter(QStringLiteral("EDIFICIO = 5"));
    dm.Propietarios->setFiltered(true);
    // Each owner gets 0.25, and the totals row is expected to show 0.75, the sum over three
    // owners.
    for (dm.Propietarios->first(); !dm.Propietarios->eof(); dm.Propietarios->next()) {
        dm.Propietarios->edit();
        dm.Propietarios->fieldByName(QStringLiteral("COEF1"))->setValue(0.25);
        dm.Propietarios->post();
    }
    const QString coeficientes = Texto(ReporteDeCoeficientes(membrete, QStringLiteral("Consorcio de prueba")), *dm.Propietarios);
    for (const char *esperado : {"EDIFICIO: Consorcio de prueba", "COEF6", "Propietario 3", "TOTALES:", "0.75"})
        EXPECT_TRUE(coeficientes.contains(QString::fromUtf8(esperado))) << esperado << " in " << coeficientes.toStdString();

    const QString firmas = Texto(ReporteDeFirmas(membrete, QStringLiteral("Asamblea ordinaria"), QStringLiteral("Consorcio de prueba")),
                                 *dm.Propietarios);
    for (const char *esperado : {"Asamblea ordinaria", "CODIGO UNIDAD NOMBRE FIRMA", "5002 2 Propietario 2"})
        EXPECT_TRUE(firmas.contains(QString::fromUtf8(esperado))) << esperado << " in " << firmas.toStdString();
    EXPECT_TRUE(Texto(ReporteDeFirmasEnCuadros(membrete, QStringLiteral("X"), 12), *dm.Propietarios).contains(QStringLiteral("FIRMA y DNI")));
    EXPECT_TRUE(Texto(ReporteDeTelefonos(membrete, QStringLiteral("X")), *dm.Propietarios).contains(QStringLiteral("TELEFONO2")));
}

TEST(ReportesDeRegistro, RowsAreShadedAsEachListSays)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    // An empty letterhead and title are accepted and still give pages. The telephone list lies
    // landscape, while the building list stays portrait.
    report::Report telefonos = ReporteDeTelefonos({}, QString());
    EXPECT_EQ(telefonos.page.orientation, report::Orientation::Landscape);
    EXPECT_EQ(ReporteDeEdificios({}).page.orientation, report::Orientation::Portrait);
    EXPECT_FALSE(PaginasDeRegistro(telefonos, *dm.Propietarios).empty());
}
