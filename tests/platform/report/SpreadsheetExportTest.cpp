/*
 * Exports the sample report as CSV, tab-separated text, plain text and XML, reads the bytes back
 * and checks that the values survive. The two delimited formats go through one small reader and
 * the same expectations, with only the separator differing; the XML goes through Qt's own reader.
 * Tests that need awkward values replace the rows just before the export. The last test stands
 * apart: it checks which fonts replace the office ones and that text keeps its width.
 */
#include "SampleReport.h"

#include "platform/report/export/ExportFilter.h"
#include "platform/report/render/FontConversion.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/sys/Windows1252.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A plain RFC 4180 reader: fields split by `separator`, records by CR LF; a quoted field may
// hold separators, line ends and doubled quotes.
std::vector<QStringList> readDelimited(const QString &text, QChar separator)
{
    // For example, 1,"a,""b""" followed by CR LF gives one record of two fields: 1 and a,"b".
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells an empty quoted field from no field at all: a text of just two quotes gives one record
    // with one empty field, while an empty text gives no record.
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one, or the first of the pair
            // would end the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            // A quote opens a quoted field only at its start; later in an unquoted field it is
            // kept as text.
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            ++i;
        } else {
            EXPECT_NE(c, u'\n') << "a bare line feed outside quotes";
            field += c;
            fieldStarted = true;
        }
    }
    // Takes in a last record that has no CR LF. After a final CR LF both conditions are false, so
    // no empty record is added.
    if (fieldStarted || !record.isEmpty())
        records.push_back(record << field);
    return records;
}


} // namespace

TEST(SpreadsheetExport, EveryCellStandsUnderItsHeaderAndAmountsAreNumbers)
{
    for (const auto &[format, separator] : {std::pair{ExportFormat::Csv, QChar(u',')}, std::pair{ExportFormat::Spreadsheet, QChar(u'\t')}}) {
        SCOPED_TRACE(separator == u',' ? "CSV" : "XLS");
        const std::vector<QStringList> rows = readDelimited(sys::fromWindows1252(sample::exportedBalances(format)), separator);
        ASSERT_FALSE(rows.empty());
        const QStringList header{"Código", "Propietario", "Unidad", "Saldo"};
        EXPECT_EQ(rows[0], header);
        QHash<QString, QStringList> byCode;
        double details = 0;
        for (const QStringList &row : rows) {
            EXPECT_EQ(row.size(), header.size()) << qPrintable(row.join(u'|'));
            // Picks out the detail rows: the heading, the group text and the empty first cell of
            // the totals all convert to 0.
            if (row.value(0).toInt() > 0) {
                byCode.insert(row[0], row);
                bool number = false;
                details += row.value(3).toDouble(&number);
                EXPECT_TRUE(number) << qPrintable(row.value(3));
            }
        }
        EXPECT_EQ(byCode.value("7001"), QStringList({"7001", "Peña, Martín", "1º A", "1234.50"}));
        EXPECT_EQ(byCode.value("7002"), QStringList({"7002", "Gómez \"Tito\"", "1º B", "-20.00"}));
        EXPECT_EQ(byCode.value("12001"), QStringList({"12001", "Zárate S.A.", "Local 1", "1000000.00"}));
        // The group sums and the grand total stand in the amounts' column, as numbers.
        const auto rowWith = [&](const QString &text) {
            for (const QStringList &row : rows)
                if (row.contains(text))
                    return row;
            // An empty row makes the comparisons below fail instead of reading past the end.
            return QStringList();
        };
        // 1234.50 - 20.00 + 0.00 = 1214.50 for the three owners of building 7.
        EXPECT_EQ(rowWith("Propietarios: 3"), QStringList({"", "Propietarios: 3", "", "1214.50"}));
        EXPECT_EQ(rowWith("TOTAL GENERAL:"), QStringList({"", "TOTAL GENERAL:", "", "1001314.49"}));
        EXPECT_DOUBLE_EQ(rowWith("TOTAL GENERAL:").value(3).toDouble(), details);
        EXPECT_EQ(rowWith("Edificio 7").value(0), "Edificio 7");
    }
}

TEST(SpreadsheetExport, AValueWithALineBreakIsQuotedAndReadsBackWhole)
{
    for (const auto &[format, separator] : {std::pair{ExportFormat::Csv, QChar(u',')}, std::pair{ExportFormat::Spreadsheet, QChar(u'\t')}}) {
        const QByteArray bytes = sample::exportedBalances(format, [](Report &, MemorySource &rows) {
            // The name holds a CR LF, which ends a record, and a tab, which separates fields in
            // the second format. Unless the value is quoted, the row breaks apart.
            rows = MemorySource({QStringLiteral("EDIFICIO"), QStringLiteral("COD"), QStringLiteral("NOMBRE"), QStringLiteral("UNIDAD"), QStringLiteral("SALDO")},
                                {{7, 7001, QStringLiteral("Línea uno\r\nLínea\tdos"), QStringLiteral("1º A"), 10.0}});
        });
        const std::vector<QStringList> rows = readDelimited(sys::fromWindows1252(bytes), separator);
        bool found = false;
        for (const QStringList &row : rows)
            if (row.value(0) == u"7001") {
                found = true;
                EXPECT_EQ(row.value(1), QStringLiteral("Línea uno\r\nLínea\tdos"));
                EXPECT_EQ(row.size(), 4);
            }
        // Without this the test would pass when the row is missing, as the checks in the loop
        // would not run.
        EXPECT_TRUE(found);
    }
}

TEST(PlainTextExport, NeverRunsTwoColumnsTogether)
{
    const QByteArray text = sample::exportedBalances(ExportFormat::Text, [](Report &report, MemorySource &rows) {
        // A code as wide as its column and a name that starts where the code ends.
        Band *detail = report.findBand(QStringLiteral("Detalle"));
        // The code column starts at 0, so a width of 22 makes it end exactly where the name column
        // begins, with no gap between them.
        detail->elements[0].width = 22;
        rows = MemorySource({QStringLiteral("EDIFICIO"), QStringLiteral("COD"), QStringLiteral("NOMBRE"), QStringLiteral("UNIDAD"), QStringLiteral("SALDO")},
                            {{7, 123456789, QStringLiteral("Etcheverry, Lucía"), QStringLiteral("1º A"), 10.0}});
    });
    const QString read = sys::fromWindows1252(text);
    EXPECT_FALSE(read.contains(QStringLiteral("123456789Etcheverry"))) << qPrintable(read);
    EXPECT_TRUE(read.contains(QStringLiteral("123456789 Etcheverry, Lucía"))) << qPrintable(read);
}

TEST(XmlExport, AControlCharacterInAValueStillGivesAFileThatReads)
{
    const QByteArray xml = sample::exportedBalances(ExportFormat::Xml, [](Report &report, MemorySource &rows) {
        // XML 1.0 admits none of the characters U+0001, U+0002 and U+001F, not even as character
        // references, so the export has to replace them.
        report.title = QStringLiteral("Saldos \x01 <y> & \"más\"");
        rows = MemorySource({QStringLiteral("EDIFICIO"), QStringLiteral("COD"), QStringLiteral("NOMBRE"), QStringLiteral("UNIDAD"), QStringLiteral("SALDO")},
                            {{7, 7001, QStringLiteral("Peña\x02\x1F Martín <&>"), QStringLiteral("1º A"), 10.0}});
    });
    QXmlStreamReader reader(xml);
    QStringList texts;
    QString title;
    // atEnd() also becomes true on a parse error, so a malformed file ends the loop and is
    // reported by hasError() below.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"report")
            title = reader.attributes().value(QStringLiteral("title")).toString();
        if (reader.isStartElement() && reader.name() == u"item")
            texts << reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    EXPECT_EQ(title, QStringLiteral("Saldos \uFFFD <y> & \"más\""));
    // Each control character gets a replacement of its own: two go in and two U+FFFD come out.
    EXPECT_TRUE(texts.contains(QStringLiteral("Peña\uFFFD\uFFFD Martín <&>"))) << qPrintable(texts.join(u'|'));
}

TEST(ReportFonts, OfficeFontsAreDrawnWithTheirMetricCompatibleFreeFonts)
{
    // The advance widths of "Lucía" in Arial, Times New Roman and Courier New, in units of a
    // 2048-unit em: a text measured where the template was drawn measures the same here.
    const struct {
        const char *family;
        const char *free;
        double advance;
    } cases[] = {{"Arial", "Liberation Sans", 1139 + 1139 + 1024 + 569 + 1139},
                 {"Times New Roman", "Liberation Serif", 1251 + 1024 + 909 + 569 + 909},
                 {"Courier New", "Liberation Mono", 5 * 1229}};
    for (const auto &c : cases) {
        Font font;
        font.family = QString::fromLatin1(c.family);
        QFont f = layoutFont(font);
        // QFontInfo names the font actually found, not the one asked for, so this fails on a
        // machine without the Liberation fonts.
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.free)) << c.family;
        // At 2048 pixels to the em one pixel equals one font unit, so the widths compare directly:
        // Arial's add up to 5010. The tolerance of 3 leaves room for rounding.
        f.setPixelSize(2048);
        EXPECT_NEAR(QFontMetricsF(f).horizontalAdvance(QStringLiteral("Lucía")), c.advance, 3) << c.family;
    }
}
