/*
 * Builds a small owners' balances report in memory and gives the report tests the means to export
 * it and check the result. The element helpers feed the band helper, and the bands make up the
 * report; its rows come from a separate in-memory source, bound to the detail band by the name
 * "Saldos". An export keeps a fixed order: change the report and rows, bind the rows, create the
 * filter, run, finish, and only then read the file.
 */
#include "SampleReport.h"

#include "platform/report/render/ReportRunner.h"
#include "tests/RutasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace sample {

// The kind stays at its default, a label, so field() can start from this and set its own.
Element label(const QString &name, const QString &text, double left, double width, Alignment alignment)
{
    Element e;
    e.name = name;
    e.text = text;
    e.left = left;
    e.width = width;
    e.alignment = alignment;
    return e;
}

// The source becomes the text of an expression or the data field of a data element; for another
// kind it is dropped. A mask also aligns the element to the right, so amounts stand under their
// right-aligned heading.
Element field(const QString &name, ElementKind kind, const QString &source, double left, double width, const QString &mask)
{
    Element e = label(name, kind == ElementKind::Expression ? source : QString(), left, width,
                      mask.isEmpty() ? Alignment::Left : Alignment::Right);
    e.kind = kind;
    if (kind == ElementKind::DataField)
        e.dataField = source;
    e.mask = mask;
    return e;
}

Band band(BandKind kind, const QString &name, double height, std::vector<Element> elements)
{
    Band b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    b.elements = std::move(elements);
    return b;
}

Report balancesReport()
{
    Report r;
    r.name = QStringLiteral("Saldos");
    r.title = QStringLiteral("Saldos de propietarios");
    Element title = label(QStringLiteral("Titulo"), QStringLiteral("Saldos de propietarios"), 0, 120);
    title.font.size = 14;
    title.font.bold = true;
    r.bands.push_back(band(BandKind::Title, QStringLiteral("BandaTitulo"), 10, {title}));
    // Headings and detail fields share left and width column by column (0/20, 22/70, 95/25,
    // 150/30), and the footers reuse 22 and 150. Tests expect exported cells under their headings,
    // so move a column in all these bands together.
    r.bands.push_back(band(BandKind::ColumnHeader, QStringLiteral("Encabezado"), 6,
                           {label(QStringLiteral("LCodigo"), QStringLiteral("Código"), 0, 20),
                            label(QStringLiteral("LNombre"), QStringLiteral("Propietario"), 22, 70),
                            label(QStringLiteral("LUnidad"), QStringLiteral("Unidad"), 95, 25),
                            label(QStringLiteral("LSaldo"), QStringLiteral("Saldo"), 150, 30, Alignment::Right)}));
    Band group = band(BandKind::GroupHeader, QStringLiteral("GrupoEdificio"), 7,
                      {field(QStringLiteral("ExprEdificio"), ElementKind::Expression, QStringLiteral("'Edificio ' + [EDIFICIO]"), 0, 80)});
    group.expression = QStringLiteral("[EDIFICIO]");
    r.bands.push_back(group);
    Band detail = band(BandKind::Detail, QStringLiteral("Detalle"), 5,
                       {field(QStringLiteral("Codigo"), ElementKind::DataField, QStringLiteral("COD"), 0, 20),
                        field(QStringLiteral("Nombre"), ElementKind::DataField, QStringLiteral("NOMBRE"), 22, 70),
                        field(QStringLiteral("Unidad"), ElementKind::DataField, QStringLiteral("UNIDAD"), 95, 25),
                        field(QStringLiteral("Saldo"), ElementKind::DataField, QStringLiteral("SALDO"), 150, 30, QStringLiteral("#,##0.00"))});
    detail.dataSet = QStringLiteral("Saldos");
    r.bands.push_back(detail);
    Band footer = band(BandKind::GroupFooter, QStringLiteral("PieEdificio"), 7,
                       {field(QStringLiteral("CantEdificio"), ElementKind::Expression, QStringLiteral("'Propietarios: ' + COUNT"), 22, 70),
                        field(QStringLiteral("TotalEdificio"), ElementKind::Expression, QStringLiteral("SUM([SALDO])"), 150, 30, QStringLiteral("#,##0.00"))});
    // Ties the footer to its group by the header band's name; renaming that band means changing
    // this too.
    footer.parent = QStringLiteral("GrupoEdificio");
    footer.frame.top = true;
    r.bands.push_back(footer);
    r.bands.push_back(band(BandKind::Summary, QStringLiteral("Totales"), 8,
                           {label(QStringLiteral("LTotal"), QStringLiteral("TOTAL GENERAL:"), 22, 70),
                            field(QStringLiteral("TotalGeneral"), ElementKind::Expression, QStringLiteral("SUM([SALDO])"), 150, 30, QStringLiteral("#,##0.00"))}));
    r.bands.push_back(band(BandKind::PageFooter, QStringLiteral("Pie"), 6,
                           {field(QStringLiteral("Pagina"), ElementKind::Expression, QStringLiteral("'Pág. ' + PAGENUMBER"), 0, 40)}));
    return r;
}

// The balances add up to 1214.50 for building 7 and 1000099.99 for building 12, 1001314.49 in all,
// and tests compare against these figures. The rows of a building stand together, as a group on
// [EDIFICIO] needs. The comma, quotes and angle brackets in the names are characters that CSV or
// XML must quote or escape.
MemorySource balancesRows()
{
    return MemorySource({QStringLiteral("EDIFICIO"), QStringLiteral("COD"), QStringLiteral("NOMBRE"), QStringLiteral("UNIDAD"), QStringLiteral("SALDO")},
                        {{7, 7001, QStringLiteral("Peña, Martín"), QStringLiteral("1º A"), 1234.5},
                         {7, 7002, QStringLiteral("Gómez \"Tito\""), QStringLiteral("1º B"), -20.0},
                         {7, 7003, QStringLiteral("Lucía Ibáñez"), QStringLiteral("PB"), 0.0},
                         {12, 12001, QStringLiteral("Zárate S.A."), QStringLiteral("Local 1"), 1000000.0},
                         {12, 12002, QStringLiteral("Ruiz <y> Cía"), QStringLiteral("2º"), 99.99}});
}

bool exportPdf(Report report, const QString &pdf)
{
    auto out = ExportFilter::create(ExportFormat::Pdf, pdf, QString());
    ReportData data;
    ReportRunner(report, data).run(*out);
    return out->finish();
}

// A command that cannot start, takes over 60 seconds or exits with a nonzero code gives an empty
// string. So does one that succeeds and prints nothing, and the caller cannot tell these apart.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void expectGolden(const QString &name, const QByteArray &actual)
{
    const QString path = CarpetaDeFixtures() + QStringLiteral("/report/") + name;
    // Nothing is compared in this mode, so a test run with the variable set proves nothing about
    // the output.
    if (qEnvironmentVariableIsSet("QUOR_UPDATE_GOLDEN")) {
        QDir().mkpath(CarpetaDeFixtures() + QStringLiteral("/report"));
        QFile out(path);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(path);
    EXPECT_EQ(in.readAll(), actual) << qPrintable(name);
}

QByteArray exportedBalances(ExportFormat format, const std::function<void(Report &, MemorySource &)> &change)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salida"));
    Report report = balancesReport();
    MemorySource rows = balancesRows();
    // The change comes before the filter is created because the filter is given the title at that
    // point.
    if (change)
        change(report, rows);
    ReportData data;
    data.add(QStringLiteral("Saldos"), &rows);
    std::unique_ptr<ExportFilter> filter = ExportFilter::create(format, path, report.title);
    ReportRunner(report, data).run(*filter);
    QString error;
    // The file is read back only after finish(). EXPECT is used because a gtest ASSERT needs a
    // function that returns void.
    EXPECT_TRUE(filter->finish(&error)) << qPrintable(error);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace sample
