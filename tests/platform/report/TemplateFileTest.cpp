/*
 * Checks the text format of report templates in both directions. Models are written, read back and
 * compared; broken texts are read to see that the error names the right line and column; and files
 * are saved and loaded in a temporary folder. One report with its properties moved off their
 * defaults serves the round trips and the saving tests, so a property added to the model should be
 * set there too, or its loss on the way would go unnoticed.
 */
#include "SampleReport.h"

#include "platform/report/TemplateFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A report that sets every kind of property away from its default.
Report everyProperty()
{
    Report r = sample::balancesReport();
    // The values are given by position, so a member added or moved in the page settings shifts the
    // meaning of those after it.
    r.page = {PaperSize::Custom, Orientation::Landscape, 100.5, 150, 5, 6, 7, 8, 2, 3.5, false, false, false};
    // The backslashes in the path and the quotes in the filter must be escaped in the template and
    // come back unchanged.
    TableDef liquidacion{QStringLiteral("Liquidacion"), QStringLiteral("C:\\Datos\\Liquidacion.DB"),
                         QStringLiteral("EDIFICIO = 7 and NOMBRE = 'Peña \"x\"'"), QStringLiteral("byTipoCuenta"),
                         QStringLiteral("Edificio"), {QStringLiteral("COD")}, {QStringLiteral("EDIFICIO")}, {}};
    liquidacion.lookups.push_back({QStringLiteral("NombrePropietario"), {QStringLiteral("PROPIETARI")},
                                   QStringLiteral("Propietarios"), {QStringLiteral("COD")}, QStringLiteral("NOMBRE")});
    r.tables = {TableDef{QStringLiteral("Edificio"), QStringLiteral("Edificio.DB"), {}, {}, {}, {}, {}, {}}, liquidacion};
    r.query = {QStringLiteral("Consulta"), QStringLiteral("SELECT * FROM Saldos WHERE SALDO_E > 0")};
    // The band is named "Detalle" in the sample report; the lookup ignores case.
    Band &detail = *r.findBand(QStringLiteral("detalle"));
    detail.color = QColor(0xE5, 0xE5, 0xE5);
    detail.frame = {true, false, true, true, Qt::red, 0.5};
    detail.enabled = false;
    detail.newPage = true;
    Element e;
    e.kind = ElementKind::BarCode;
    e.name = QStringLiteral("Código de barras 1"); // a name that needs quotes
    e.left = 1.25;
    e.top = 2;
    e.width = 80;
    e.height = 12;
    e.font = {QStringLiteral("I25HRd"), 15, true, true, true, true, QColor(0, 0, 255)};
    e.alignment = Alignment::Center;
    e.wordWrap = e.autoStretch = e.stretchImage = true;
    e.visible = false;
    e.frame.bottom = true;
    // The fourth number is the alpha, so the colour must keep its transparency through the file.
    e.background = QColor(10, 20, 30, 40);
    // A line feed, a tab, a quote, a backslash and control characters in one value: in a format
    // read line by line, a raw line feed would cut the property in two.
    e.text = QStringLiteral("(\u0083\u0099)\n\t\"\\\u00e1");
    e.dataSet = QStringLiteral("Liquidacion");
    e.dataField = QStringLiteral("CODIGO");
    e.mask = QStringLiteral("#0.00");
    e.systemData = SystemDataKind::DateTime;
    // Shape, mask and the like are set although the element is a bar code, so that the round trip
    // covers them as well.
    e.shape = ShapeKind::Ellipse;
    e.barcode = BarcodeKind::Code128C;
    // Added last on purpose: the saving test finds this element as the band's last one.
    detail.elements.push_back(e);
    return r;
}

} // namespace

TEST(TemplateFile, WrittenAndReadBackGivesTheSameModel)
{
    // An empty report, an ordinary one and one with its properties changed.
    for (const Report &report : {Report(), sample::balancesReport(), everyProperty()}) {
        const QString text = writeTemplate(report);
        TemplateError error;
        const std::optional<Report> back = readTemplate(text, &error);
        ASSERT_TRUE(back) << qPrintable(error.text()) << "\n" << qPrintable(text);
        EXPECT_TRUE(*back == report) << qPrintable(text);
        // Writing the model again must give the same text, so opening and saving a template does
        // not alter it.
        EXPECT_EQ(writeTemplate(*back), text);
    }
}

TEST(TemplateFile, WritesOnlyWhatDiffersFromDefaults)
{
    Report report;
    Band band;
    band.kind = BandKind::Summary;
    Element element;
    element.name = QStringLiteral("Total");
    element.left = 12.5;
    band.elements.push_back(element);
    report.bands.push_back(band);
    // The two opening lines are written even for default settings, and the band and element lines
    // carry kind and name. Of the measures only left appears, since the others keep their
    // defaults.
    EXPECT_EQ(writeTemplate(report), QStringLiteral("QR2 1\nunit mm\nband Summary\n  element Label Total\n    left = 12.5\n"));
}

TEST(TemplateFile, ReportsLineAndColumnOfAnError)
{
    const QString head = QStringLiteral("QR2 1\nunit mm\n");
    // Each case gives the text, the line and the column, both counted from 1. In "  height = alto"
    // eleven characters come before the value, so the error stands at column 12. An error inside a
    // quoted expression is placed within the quotes: "1 + (2" opens at column 12 and its error is
    // at 19, where the expression ends.
    const QList<std::tuple<QString, int, int>> cases{
        {"QR3 1\n", 1, 1},
        {"QR2 9\nunit mm\n", 1, 5},
        {"QR2 1\nunit cm\n", 2, 1},
        {"QR2 1\n", 1, 0}, // ends before the unit: reported on the last line
        {head + "band Detail D\n  height = alto\n", 4, 12},
        {head + "band Detail D\n  height =  5\n", 4, 12},
        {head + "band Detalle D\n", 3, 6},
        {head + "band Detail D\n  heigth = 5\n", 4, 3},
        {head + "band Detail D\n  height = 5\n  height = 6\n", 5, 3},
        {head + "band Detail D\n   height = 5\n", 4, 4},
        {head + "band Detail D\n\theight = 5\n", 4, 1},
        {head + "band Detail D\n  element Label L\n    text = \"sin cerrar\n", 5, 12},
        {head + "band Detail D\n  element Label L\n    fontColor = rojo\n", 5, 17},
        {head + "band Detail D\n  element Expression E\n    text = \"1 + (2\"\n", 5, 19},
        {head + "band GroupHeader G\n  expression = \"[A] +\"\n", 4, 22},
        {head + "band Detail D\n  element Label L\n  height = 5\n", 5, 3},
        {head + "page\n  paper = A5\n", 4, 11},
        {head + "page\npage\n", 4, 1},
        {head + "query A\n  sql = \"SELECT 1\"\nquery B\n", 5, 1},
        {head + "table T\n  element Label L\n", 4, 3},
        {head + "band Detail D\n  frame = Left Arriba\n", 4, 11},
    };
    for (const auto &[text, line, column] : cases) {
        TemplateError error;
        EXPECT_FALSE(readTemplate(text, &error)) << qPrintable(text);
        EXPECT_EQ(error.line, line == 1 && column == 0 ? int(text.count(u'\n')) + 1 : line) << qPrintable(text);
        if (column > 0) {
            EXPECT_EQ(error.column, column) << qPrintable(text) << qPrintable(error.message);
        }
        EXPECT_TRUE(error.text().contains(QStringLiteral("Línea %1").arg(error.line))) << qPrintable(error.text());
    }
}

// A number no element, band or page can be is refused at the value, with what its property admits:
// such a template would print with the element gone.
TEST(TemplateFile, RefusesAMeasureNoElementCanHaveAtTheValue)
{
    const QString head = QStringLiteral("QR2 1\nunit mm\nband Detail D\n  element Label L\n");
    const struct {
        const char *line;
        const char *admits;
    } cases[] = {
        {"    width = 1e15\n", "de 0 a 2000 milímetros"},
        {"    height = -5\n", "de 0 a 2000 milímetros"},
        {"    left = -0.5\n", "de 0 a 2000 milímetros"},
        {"    top = 2000.5\n", "de 0 a 2000 milímetros"},
        {"    fontSize = 1e15\n", "de 1 a 1000 puntos"},
        {"    fontSize = 0\n", "de 1 a 1000 puntos"},
        {"    frameWidth = -1\n", "de 0 a 2000 milímetros"},
    };
    for (const auto &c : cases) {
        const QString text = head + QString::fromUtf8(c.line);
        TemplateError error;
        EXPECT_FALSE(readTemplate(text, &error)) << c.line;
        EXPECT_EQ(error.line, 5) << c.line;
        // indexOf() counts from 0, the value starts two characters after the equals sign, and
        // columns count from 1, hence the 3. For "    width = 1e15" the sign is at index 10 and
        // the value at column 13.
        EXPECT_EQ(error.column, QString::fromUtf8(c.line).indexOf(u'=') + 3) << c.line;
        EXPECT_TRUE(error.message.contains(QString::fromUtf8(c.admits))) << qPrintable(error.message);
    }
    const QString others = QStringLiteral("QR2 1\nunit mm\npage\n  columns = 0\nband Detail D\n  height = -5\n");
    TemplateError error;
    EXPECT_FALSE(readTemplate(others, &error));
    EXPECT_EQ(error.line, 4);
    EXPECT_TRUE(error.message.contains(QStringLiteral("de 1 a 20 columnas"))) << qPrintable(error.message);
    EXPECT_FALSE(readTemplate(QStringLiteral("QR2 1\nunit mm\nband Detail D\n  height = -5\n"), &error));
    EXPECT_EQ(error.line, 4);
    // The edges themselves are measures a template may hold.
    EXPECT_TRUE(readTemplate(head + QStringLiteral("    width = 2000\n    height = 0\n    fontSize = 1000\n")));
}

// The designer saves no template the loader would refuse: the file on disk stays as it was.
TEST(TemplateFile, SavesNoTemplateHoldingAMeasureTheLoaderRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Boletas.QR2"));
    Report report = everyProperty();
    QString error;
    ASSERT_TRUE(saveTemplate(report, path, &error)) << qPrintable(error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed here because the loop opens the same QFile again, and opening one that is already
    // open fails.
    file.close();
    // The bar code element that everyProperty() adds last. The reference holds only while no
    // element is added to the band.
    Element &e = report.findBand(QStringLiteral("detalle"))->elements.back();
    // Each pair spoils one value and leaves the other at its valid setting, 80 for the width or 15
    // for the size, so each limit is tested alone.
    for (const auto &[width, size] : {std::pair{1e15, 15.0}, std::pair{80.0, 1e15}, std::pair{-5.0, 15.0}}) {
        e.width = width;
        e.font.size = size;
        EXPECT_FALSE(saveTemplate(report, path, &error)) << width << " " << size;
        EXPECT_TRUE(error.contains(QStringLiteral("fuera de rango"))) << qPrintable(error);
        EXPECT_TRUE(error.contains(e.name)) << qPrintable(error);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
}

TEST(TemplateFile, SavesAndLoadsFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Recibos.QR2"));
    const Report report = everyProperty();
    QString error;
    ASSERT_TRUE(saveTemplate(report, path, &error)) << qPrintable(error);
    const std::optional<Report> back = loadTemplate(path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == report);

    TemplateError missing;
    EXPECT_FALSE(loadTemplate(dir.filePath(QStringLiteral("NoEsta.QR2")), &missing));
    EXPECT_TRUE(missing.text().startsWith(QStringLiteral("Archivo de informe "))) << qPrintable(missing.text());
    // Saving does not create missing folders; it fails with a message.
    EXPECT_FALSE(saveTemplate(report, dir.filePath(QStringLiteral("no/hay/carpeta.QR2")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error escribiendo"))) << qPrintable(error);
}
