// Renders 1,000 rows of a table, each a detail band with a bar code and eight data fields,
// into a PDF and prints "name: value" lines:
//   pdf_1000_rows_s  seconds from the first row to the closed file (best of 3)
//   peak_rss_mb      peak resident memory of the process

#include "bench/support/Medicion.h"
#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/report/export/PdfOutput.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/data/TableSource.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace report;

namespace {

constexpr int Rows = 1000;
// The order matters: slips() derives each field's place and number mask from its index here.
const QStringList Fields{"PROPIETARI", "NOMBRE", "UNIDAD", "TOTAL_EXPE", "SALDO_ANTE", "INTERESES", "SUBTOTAL", "VENCE"};

void fill(const std::shared_ptr<db::Database> &database)
{
    using db::FieldType;
    require(database->createTable({QStringLiteral("Liquidacion"),
                                   {{"PROPIETARI", FieldType::Integer}, {"NOMBRE", FieldType::String, 40},
                                    {"UNIDAD", FieldType::String, 10}, {"TOTAL_EXPE", FieldType::Float},
                                    {"SALDO_ANTE", FieldType::Float}, {"INTERESES", FieldType::Float},
                                    {"SUBTOTAL", FieldType::Float}, {"VENCE", FieldType::Date},
                                    {"CODIGO", FieldType::String, 60}},
                                   {QStringLiteral("PROPIETARI")},
                                   {}}),
            "create table");
    db::Table table;
    table.setDatabase(database);
    table.setTableName(QStringLiteral("Liquidacion.DB"));
    require(table.open(), "open table");
    // All rows go in through one atomically call; the first post that fails ends the loop and
    // returns false, which require then checks.
    require(database->atomically([&](db::Error *) {
        for (int i = 1; i <= Rows; ++i) {
            table.append();
            table.fieldByName("PROPIETARI")->setValue(7000 + i);
            table.fieldByName("NOMBRE")->setValue(QStringLiteral("Propietario número %1").arg(i));
            // Four units to a floor by integer division: row 3 is "1º D" and row 4 is "2º A".
            table.fieldByName("UNIDAD")->setValue(QStringLiteral("%1º %2").arg(i / 4 + 1).arg(QChar(u'A' + i % 4)));
            table.fieldByName("TOTAL_EXPE")->setValue(1000.0 + i * 1.25);
            table.fieldByName("SALDO_ANTE")->setValue(i % 7 * 100.5);
            table.fieldByName("INTERESES")->setValue(i % 3 * 12.34);
            // Repeats the expressions of TOTAL_EXPE and SALDO_ANTE, so row 2 gets 1002.50 + 201.00
            // = 1203.50.
            table.fieldByName("SUBTOTAL")->setValue(1000.0 + i * 1.25 + i % 7 * 100.5);
            table.fieldByName("VENCE")->setValue(QDate(2026, 1, 10).addDays(i % 30));
            // QString::arg reads up to two digits after the percent sign, so the marker here is
            // %10 and the 32 digits after it stay literal. With the row padded to four digits,
            // every code has 40 digits, within the field's 60; row 7 starts with 04470007.
            table.fieldByName("CODIGO")->setValue(QStringLiteral("0447%1000012345026075000000150012345067").arg(i, 4, 10, QChar(u'0')));
            if (!table.post())
                return false;
        }
        return true;
    }),
            "fill table");
}

// Builds a single detail band bound to Liquidacion: two rows of four fields above a bar code that
// ends at 26 of the band's 28.
Report slips()
{
    Report report;
    Band detail;
    detail.name = QStringLiteral("Boleta");
    detail.dataSet = QStringLiteral("Liquidacion");
    detail.height = 28;
    Element bars;
    bars.kind = ElementKind::BarCode;
    bars.dataField = QStringLiteral("CODIGO");
    bars.left = 0;
    bars.top = 14;
    bars.width = 110;
    bars.height = 12;
    detail.elements.push_back(bars);
    for (int i = 0; i < Fields.size(); ++i) {
        Element field;
        field.kind = ElementKind::DataField;
        field.dataField = Fields[i];
        // Columns start every 47 and are 45 wide, leaving a gap of 2; field 5 lands at left 47,
        // top 6.
        field.left = (i % 4) * 47;
        field.top = (i / 4) * 6;
        field.width = 45;
        // Indexes 3 to 6 are the four Float columns; the others keep an empty mask.
        field.mask = i >= 3 && i <= 6 ? QStringLiteral("#,##0.00") : QString();
        detail.elements.push_back(field);
    }
    report.bands.push_back(detail);
    return report;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    auto database = db::Database::open(folder.path());
    require(database != nullptr, "open data folder");
    fill(database);
    // fill() used a table of its own, gone by now; this one feeds the report and is declared
    // before the source that points to it.
    db::Table table;
    table.setDatabase(database);
    table.setTableName(QStringLiteral("Liquidacion.DB"));
    require(table.open(), "open table");
    TableSource source(&table);
    ReportData data;
    data.add(QStringLiteral("Liquidacion"), &source);
    Report report = slips();

    double best = 1e9;
    int pages = 0;
    for (int run = 0; run < 3; ++run) {
        // The timer takes in creating the output, rendering and finish(), so a run counts up to
        // the closed file; filling the table stays outside. Every run writes the same file name.
        QElapsedTimer timer;
        timer.start();
        PdfOutput pdf(folder.filePath(QStringLiteral("boletas.pdf")));
        pages = ReportRunner(report, data).run(pdf);
        require(pdf.finish(), "write pdf");
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    // Goes to stderr so that stdout carries just the "name: value" lines. The page count is that
    // of the last run.
    std::fprintf(stderr, "%d pages, %lld bytes\n", pages, QFile(folder.filePath(QStringLiteral("boletas.pdf"))).size());
    std::printf("pdf_1000_rows_s: %.3f\n", best);
    std::printf("peak_rss_mb: %.1f\n", peakMegabytes());
    return 0;
}
