/*
 * Prints claims from a small test folder and checks the result twice: as text read from the
 * preview window, and as exported files, the PDFs among them inspected with command line tools.
 * Datos fills the folder first, then ProgramaDeReclamos opens the program over it, and the preview
 * is reached through the editor's buttons or the tool bar. The preview is read and exported inside
 * the AlAbrirse callback, before it is closed; most checks run afterwards on the values kept from
 * it.
 */
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"

#include "platform/db/Table.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GruposPartidos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/reclamos/VistaPreviaLeida.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
using report::ExportFormat;
using report::PreviewWindow;

// Runs a tool to its end, for which waitForFinished allows 30 seconds by default, and returns its
// standard output read as UTF-8. A program that cannot start gives an empty text, which fails the
// checks made on it here.
QString Correr(const char *programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(q(programa), argumentos);
    proceso.waitForFinished();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Building 5 "Torre" and 6 "Alvear", an owner, a supplier, the administrator, and three claims.
void Datos(CarpetaDeReclamos &carpeta, const QString &logo = QString())
{
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Sur")}, {"DIRECCION", q("Calle 7 Nº 1234")}, {"LOGO", logo}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 6}, {"NOMBRE", q("Alvear")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("1 A")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Gas Sur")}});
    // The claim's number is also its day in December 2026, so claim 1 is dated 01/12/2026 as the
    // reports expect; a number above 31 would give an invalid date.
    const auto reclamo = [&carpeta](int numero, int edificio, const char *nombre, const QVariantMap &mas) {
        QVariantMap fila{{"NUMERO", numero}, {"EDIFICIO_COD", edificio}, {"EDIFICIO", q(nombre)}, {"FECHA", QDate(2026, 12, numero)},
                         {"VENCIMIENTO", QDate(2026, 12, 30)}};
        // Inserted last, so a field given in `mas` replaces the default of the same name.
        fila.insert(mas);
        carpeta.escribir(q("Reclamos.DB"), fila);
    };
    reclamo(1, 5, "Torre", {{"PROPIETARI", 5001}, {"NAMEPROP", q("Ana Pérez")}, {"UNIDAD", q("1 A")}, {"TELEFONO", q("4555-1111")},
                            {"PROVEEDOR", q("Gas Sur")}, {"TELE_PROVE", q("4222-0000")}, {"DESCRIPCIO", q("Pérdida de gas")},
                            {"DETALLE", q("Huele a gas en la cocina")}, {"OBSER1", q("Llevar llave de paso")}, {"ESTADO", q("Iniciado")},
                            {"AVISADO", true}, {"PARTICULAR", true}});
    reclamo(2, 6, "Alvear", {{"NAMEPROP", q("Luis Gómez")}, {"UNIDAD", q("3 C")}, {"DESCRIPCIO", q("Humedad")},
                             {"ESTADO", q("Pendiente")}, {"VISITADO", true}});
    reclamo(3, 5, "Torre", {{"NAMEPROP", q("Espacios comunes")}, {"UNIDAD", q("Terraza")}, {"DESCRIPCIO", q("Membrana")},
                            {"OBSER1", q("Subir por la escalera")}});
    // Finished, so the main window's view leaves it out; the claims report is checked for the
    // absence of "Ascensor".
    reclamo(4, 6, "Alvear", {{"DESCRIPCIO", q("Ascensor")}, {"ESTADO", q("Terminado")}});
}

} // namespace

// The receipt prints the claim with the letterhead, "CARACTER: PARTICULAR" only for a claim at
// the owner's charge, and the logo only when its file is there.
TEST(TFormReportConstancia, PrintsTheClaimWithTheLetterheadAndItsCharacter)
{
    // Fixes today's date, which the receipt prints as 14/12/2026 whatever day the test runs.
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    QTemporaryDir imagenes;
    const QString logo = imagenes.filePath(q("logo.png"));
    // RGB32 has no alpha channel, so the logo needs no mask image in the PDF, which pdfimages
    // would list on a line of its own.
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    struct Caso {
        int numero;
        QString logo;
        QStringList esperados;
        bool particular;
        int imagenes;
    };
    // The second case names a logo file that was never made and a claim without the PARTICULAR
    // mark, so both the image and the character line must be missing.
    const QList<Caso> casos{
        {1, logo, {"Administración Sur", "Fecha:", "14/12/2026", "Calle 7 Nº 1234", "CONSTANCIA DE RECLAMO", "RECLAMO NRO.:", "1",
                   "FECHA:", "01/12/2026", "EDIFICIO:", "Torre", "UNIDAD:", "1 A", "PROPIETARIO:", "5001 Ana Pérez Tel: 4555-1111",
                   "PROVEEDOR:", "Gas Sur Tel: 4222-0000", "Pérdida de gas", "Huele a gas en la cocina", "ESTADO:", "Iniciado",
                   "CARACTER: PARTICULAR", "Page 1"},
         true, 1},
        {2, imagenes.filePath(q("no-esta.png")), {"Administración Sur", "CONSTANCIA DE RECLAMO", "RECLAMO NRO.:", "2", "Alvear",
                                                  "3 C", "Luis Gómez", "Humedad", "Pendiente", "Page 1"},
         false, 0},
    };
    for (const Caso &caso : casos) {
        CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
        // The data goes in before the program starts, because showing the main window opens the
        // tables. Being declared later, the program is also destroyed before the folder it works
        // on.
        Datos(carpeta, caso.logo);
        ProgramaDeReclamos p;
        QTemporaryDir salida;
        QString texto, pdf;
        EnElEditor(caso.numero, [&](TFormABM &editor) {
            // Registered before BtnConstancia is clicked. The text and the PDF are taken while the
            // preview is open, and closing it lets the editor go on to its Cancelar.
            AlAbrirse<PreviewWindow>([&](PreviewWindow &vista) {
                texto = TextoDeVista(vista);
                pdf = salida.filePath(q("constancia.pdf"));
                Exportado(vista, ExportFormat::Pdf, pdf);
                vista.close();
            });
            QTest::mouseClick(editor.BtnConstancia, Qt::LeftButton);
        });
        EnOrden(texto, caso.esperados);
        EXPECT_EQ(texto.contains(q("CARACTER: PARTICULAR")), caso.particular) << qPrintable(texto);
        // pdfimages -list writes two heading lines and then one line for each image: with the logo
        // 3 - 2 = 1, without it 2 - 2 = 0.
        const QStringList lineas = Correr("pdfimages", {q("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lineas.size() - 2, caso.imagenes) << qPrintable(lineas.join(u'\n'));
    }
}

// The work order prints the one claim on its own paper; the main window keeps its filter and its
// claim.
TEST(TFormReportOrden, PrintsTheClaimAndLeavesTheViewAsItWas)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    ProgramaDeReclamos p;
    // setCurrentText does not emit `activated`, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to make the window filter by the building.
    FormMain->CBEdificios->setCurrentText(q("Torre"));
    emit FormMain->CBEdificios->activated(FormMain->CBEdificios->currentIndex());
    // Kept before the order is printed, to compare with the filter found afterwards.
    const QString filtro = DM2->Reclamos->filter();
    QTemporaryDir salida;
    QString texto, tamanio;
    EnElEditor(3, [&](TFormABM &editor) {
        editor.PageControl1->setCurrentIndex(1);
        // The PDF is measured with pdfinfo inside the callback; its page size is checked once the
        // editor is closed.
        AlAbrirse<PreviewWindow>([&](PreviewWindow &vista) {
            texto = TextoDeVista(vista);
            const QString pdf = salida.filePath(q("orden.pdf"));
            Exportado(vista, ExportFormat::Pdf, pdf);
            tamanio = Correr("pdfinfo", {pdf});
            vista.close();
        });
        QTest::mouseClick(editor.BtnOrden, Qt::LeftButton);
    });
    EnOrden(texto, {"Administración Sur", "ORDEN DE TRABAJO", "Nº:", "3", "FECHA:", "14/12/2026", "EDIFICIO:", "Torre", "UNIDAD:",
                    "Terraza", "PROPIETARIO:", "Espacios comunes", "TAREA A CARGO DE:", "OBSERVACIONES:",
                    "Subir por la escalera", "CONFORMIDAD CON EL TRABAJO", "Firma y aclaración"});
    EXPECT_FALSE(texto.contains(q("CARACTER: PARTICULAR")));
    // This is claim 1, of the same building and in the same filtered view, so its absence shows
    // that the order prints claim 3 alone.
    EXPECT_FALSE(texto.contains(q("Pérdida de gas")));
    // pdfinfo gives the size in points, 72 to the inch: 595 x 420 is about 210 x 148 mm, wider
    // than tall.
    EXPECT_TRUE(tamanio.contains(QRegularExpression(q("Page size:\\s+595 x 420")))) << qPrintable(tamanio);
    EXPECT_EQ(DM2->Reclamos->filter(), filtro);
    EXPECT_TRUE(DM2->Reclamos->isFiltered());
    // The current row is still the claim that was opened, not the first of the view.
    EXPECT_EQ(Valor(DM2->Reclamos, "NUMERO").toInt(), 3);
    // Torre has claims 1 and 3; the other two belong to Alvear.
    EXPECT_EQ(FormMain->DBGrid2->rowCountShown(), 2);
}

// The claims report lists the view's claims by building from the tool bar's "Imprimir"; its
// preview writes every format the program offers.
TEST(TFormReporteReclamos, ListsTheViewByBuildingAndExportsIt)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    ProgramaDeReclamos p;
    QTemporaryDir salida;
    QString texto;
    QMap<ExportFormat, QByteArray> archivos;
    QStringList partidos;
    AlAbrirse<PreviewWindow>([&](PreviewWindow &vista) {
        texto = TextoDeVista(vista);
        // The pages belong to the preview, so they are examined before it closes.
        partidos = GruposPartidos(vista.pages(), {q("PorEdificio")});
        for (const auto &[formato, nombre] : {std::pair{ExportFormat::Pdf, "r.pdf"}, std::pair{ExportFormat::Csv, "r.csv"},
                                              std::pair{ExportFormat::Html, "r.html"}, std::pair{ExportFormat::Spreadsheet, "r.xls"},
                                              std::pair{ExportFormat::Rtf, "r.rtf"}})
            archivos[formato] = Exportado(vista, formato, salida.filePath(q(nombre)));
        vista.close();
    });
    // Clicks the button the tool bar made for the action, as a user would, instead of triggering
    // the action directly.
    static_cast<QToolButton *>(FormMain->ToolBar1->widgetForAction(FormMain->Imprimir))->click();

    // Buildings come by name, not by code: Alvear (6) before Torre (5). Inside Torre, claim 1
    // comes before claim 3.
    EnOrden(texto, {"Administración Sur", "INFORME DE RECLAMOS", "NUMERO", "FECHA", "UNIDAD", "PROPIETARIO", "GREMIO", "ESTADO",
                    "DESCRIPCION", "Alvear", "2", "02/12/2026", "3 C", "Luis Gómez", "Pendiente", "Humedad", "Torre", "1",
                    "01/12/2026", "1 A", "Ana Pérez", "Gas Sur", "Iniciado", "Pérdida de gas", "3", "Terraza", "Membrana",
                    "Pag. 1"});
    EXPECT_FALSE(texto.contains(q("Ascensor"))) << "a finished claim is out of the view";
    EXPECT_EQ(partidos, QStringList()) << "each building's claims print together, under one heading";
    // Although the report groups by building, the claims table is left on its index by number.
    EXPECT_EQ(DM2->Reclamos->indexName(), q("byNumero"));

    // The pattern ends in a line break, so nothing may follow the name on the Producer line.
    EXPECT_TRUE(Correr("pdfinfo", {salida.filePath(q("r.pdf"))}).contains(QRegularExpression(q("Producer:\\s+Quor Vendrilo\\n"))));
    EXPECT_TRUE(Correr("pdftotext", {salida.filePath(q("r.pdf")), q("-")}).contains(q("INFORME DE RECLAMOS")));
    // The columns are separated by tabs, not commas, and the same headings are looked for in the
    // spreadsheet file.
    EXPECT_TRUE(archivos[ExportFormat::Csv].contains("NUMERO\tFECHA\tUNIDAD\tPROPIETARIO\tGREMIO\tESTADO\tDESCRIPCION"))
        << archivos[ExportFormat::Csv].constData();
    EXPECT_TRUE(archivos[ExportFormat::Spreadsheet].contains("NUMERO\tFECHA\tUNIDAD"));
    const QString html = QString::fromUtf8(archivos[ExportFormat::Html]);
    EXPECT_TRUE(html.contains(q("INFORME DE RECLAMOS")) && html.contains(q("Luis Gómez")) && !html.contains(q("<a ")));
    // "Membrana" has no accented letter, which RTF would write as an escape, so it can be searched
    // for as it stands.
    EXPECT_TRUE(archivos[ExportFormat::Rtf].startsWith("{\\rtf") && archivos[ExportFormat::Rtf].contains("Membrana"));
}
