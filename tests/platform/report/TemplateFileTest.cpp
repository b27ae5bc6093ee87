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
    r.page = {PaperSize::Custom, Orientation::Landscape, 100.5, 150, 5, 6, 7, 8, 2, 3.5, false, false, false};
    TableDef liquidacion{QStringLiteral("Liquidacion"), QStringLiteral("C:\\Datos\\Liquidacion.DB"),
                         QStringLiteral("EDIFICIO = 7 and NOMBRE = 'Peña \"x\"'"), QStringLiteral("byTipoCuenta"),
                         QStringLiteral("Edificio"), {QStringLiteral("COD")}, {QStringLiteral("EDIFICIO")}, {}};
    liquidacion.lookups.push_back({QStringLiteral("NombrePropietario"), {QStringLiteral("PROPIETARI")},
                                   QStringLiteral("Propietarios"), {QStringLiteral("COD")}, QStringLiteral("NOMBRE")});
    r.tables = {TableDef{QStringLiteral("Edificio"), QStringLiteral("Edificio.DB"), {}, {}, {}, {}, {}, {}}, liquidacion};
    r.query = {QStringLiteral("Consulta"), QStringLiteral("SELECT * FROM Saldos WHERE SALDO_E > 0")};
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
    e.background = QColor(10, 20, 30, 40);
    e.text = QStringLiteral("(\u0083\u0099)\n\t\"\\\u00e1");
    e.dataSet = QStringLiteral("Liquidacion");
    e.dataField = QStringLiteral("CODIGO");
    e.mask = QStringLiteral("#0.00");
    e.systemData = SystemDataKind::DateTime;
    e.shape = ShapeKind::Ellipse;
    e.barcode = BarcodeKind::Code128C;
    detail.elements.push_back(e);
    return r;
}

} // namespace

TEST(TemplateFile, WrittenAndReadBackGivesTheSameModel)
{
    for (const Report &report : {Report(), sample::balancesReport(), everyProperty()}) {
        const QString text = writeTemplate(report);
        TemplateError error;
        const std::optional<Report> back = readTemplate(text, &error);
        ASSERT_TRUE(back) << qPrintable(error.text()) << "\n" << qPrintable(text);
        EXPECT_TRUE(*back == report) << qPrintable(text);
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
    EXPECT_EQ(writeTemplate(report), QStringLiteral("QR2 1\nunit mm\nband Summary\n  element Label Total\n    left = 12.5\n"));
}

TEST(TemplateFile, ReportsLineAndColumnOfAnError)
{
    const QString head = QStringLiteral("QR2 1\nunit mm\n");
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
    EXPECT_FALSE(saveTemplate(report, dir.filePath(QStringLiteral("no/hay/carpeta.QR2")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error escribiendo"))) << qPrintable(error);
}
