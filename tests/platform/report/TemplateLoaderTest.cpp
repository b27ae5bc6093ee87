/*
 * Runs templates against a real database in a temporary folder, from loading to the exported file
 * or the collected pages. Each test saves a variant of the sample report as a template, loads it
 * through a loader pointed at the data folder, and then checks either the output or the refusal.
 * Loading is where tables, queries and names are checked, and the after-load handler runs only
 * when that succeeds. One test expects a failure later, during the run itself, when rows turn out
 * to be unreadable.
 */
#include "SampleReport.h"

#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/TemplateLoader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// gtest makes a new fixture for each test, so every test starts with its own database and template
// folder, and both are deleted with it. Keeping the two folders apart shows that data and template
// need not stand together.
class TemplateLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto database = db::Database::open(data.path());
        ASSERT_TRUE(database);
        using db::FieldType;
        // The index byEdificio orders by building and then by code, which keeps the rows of a
        // building together for the grouping. saveSample() selects it by this name.
        ASSERT_TRUE(database->createTable({QStringLiteral("Saldos"),
                                           {{QStringLiteral("EDIFICIO"), FieldType::SmallInt},
                                            {QStringLiteral("COD"), FieldType::Integer},
                                            {QStringLiteral("NOMBRE"), FieldType::String, 40},
                                            {QStringLiteral("UNIDAD"), FieldType::String, 10},
                                            {QStringLiteral("SALDO"), FieldType::Float}},
                                           {QStringLiteral("COD")},
                                           {{QStringLiteral("byEdificio"), {QStringLiteral("EDIFICIO"), QStringLiteral("COD")}}}}));
        ASSERT_TRUE(database->createTable({QStringLiteral("Edificio"),
                                           {{QStringLiteral("COD"), FieldType::SmallInt},
                                            {QStringLiteral("NOMBRE"), FieldType::String, 40}},
                                           {QStringLiteral("COD")},
                                           {}}));
        MemorySource rows = sample::balancesRows();
        insert(database, QStringLiteral("Saldos.DB"), rows);
        // The codes 7 and 12 are the building numbers used in the balances, so the lookup of a
        // building's name finds a match for each row.
        MemorySource buildings({QStringLiteral("COD"), QStringLiteral("NOMBRE")},
                               {{7, QStringLiteral("Torre Norte")}, {12, QStringLiteral("Galería Sur")}});
        insert(database, QStringLiteral("Edificio.DB"), buildings);
    }

    // Copies rows by field name, so the column order of source and table need not agree, but each
    // source field must exist in the table. For each row the order is append, set the values,
    // post. A failed ASSERT leaves only this function.
    static void insert(const std::shared_ptr<db::Database> &database, const QString &file, MemorySource &rows)
    {
        db::Table table;
        table.setDatabase(database);
        table.setTableName(file);
        ASSERT_TRUE(table.open()) << qPrintable(table.lastError().message);
        for (rows.first(); !rows.eof(); rows.next()) {
            ASSERT_TRUE(table.append());
            for (const QString &field : rows.fieldNames())
                table.fieldByName(field)->setValue(rows.value(field));
            ASSERT_TRUE(table.post()) << qPrintable(table.lastError().message);
        }
    }

    // The sample report on the tables of the data folder, saved as a template file.
    QString saveSample(const std::function<void(Report &)> &change = {})
    {
        Report report = sample::balancesReport();
        // This folder is not the data folder, and the file name is in capitals. The loader still
        // has to open the table Saldos of the data folder.
        TableDef saldos{QStringLiteral("Saldos"), QStringLiteral("C:\\Otra\\Carpeta\\SALDOS.DB"), {},
                        QStringLiteral("byEdificio"), {}, {}, {}, {}};
        // Adds a calculated field to each balance: EDIFICIO is matched with COD in the table
        // Edificio, and NOMBRE is the result. A row with EDIFICIO 7 gets "Torre Norte".
        saldos.lookups.push_back({QStringLiteral("NombreEdificio"), {QStringLiteral("EDIFICIO")},
                                  QStringLiteral("Edificio"), {QStringLiteral("COD")}, QStringLiteral("NOMBRE")});
        // The order matters to the tests that change a table by position: 0 is Edificio and 1 is
        // Saldos.
        report.tables = {TableDef{QStringLiteral("Edificio"), QStringLiteral("Edificio.DB"), {}, {}, {}, {}, {}, {}}, saldos};
        report.findElement(QStringLiteral("ExprEdificio"))->text = QStringLiteral("'Edificio ' + [NombreEdificio]");
        if (change)
            change(report);
        // The path is the same on each call, so a second call in a test replaces the first
        // template.
        const QString path = folder.filePath(QStringLiteral("Saldos.QR2"));
        EXPECT_TRUE(saveTemplate(report, path));
        return path;
    }

    // Each call runs the report anew with the loader's current filters and handlers, so calling it
    // twice also fires the band handler twice.
    static QString csvOf(TemplateLoader &loader)
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("x.csv"));
        QString error;
        EXPECT_TRUE(loader.exportTo(ExportFormat::Csv, path, &error)) << qPrintable(error);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The export is in Windows-1252, which agrees with Latin-1 except for the bytes 0x80 to
        // 0x9F. The accented letters and the º of the sample data lie outside that range.
        return QString::fromLatin1(file.readAll());
    }

    QTemporaryDir data;
    QTemporaryDir folder;
};

} // namespace

TEST_F(TemplateLoaderTest, LoadsBindsByNameAndRunsTheHandlers)
{
    TemplateLoader loader(data.path());
    QStringList events;
    // The handler can already use the tables: it narrows Saldos to building 7 before anything is
    // printed. The ASSERT inside it leaves only the lambda.
    loader.setAfterLoaded([&] {
        events << QStringLiteral("loaded");
        ASSERT_TRUE(loader.setTableFilter(QStringLiteral("SALDOS"), QStringLiteral("EDIFICIO = 7")));
    });
    // Called before a band is printed, with the data standing on that band's row. Setting print to
    // false leaves the band out, yet the call itself still takes place, as the check on the events
    // shows.
    loader.setBandBeforePrint([&](Band &band, bool &print) {
        events << band.name;
        // Set again for each detail row, because the element is shared by all of them: true for
        // 1234.50, then false for -20.00 and for 0.00.
        if (band.name == u"Detalle")
            loader.element(QStringLiteral("nOMBRE"))->font.bold = loader.evaluate(QStringLiteral("[SALDO] > 1000")).toBool();
        print = band.name != u"PieEdificio";
    });
    loader.setAfterPreview([&] { events << QStringLiteral("preview"); });
    TemplateError error;
    ASSERT_TRUE(loader.load(saveSample(), &error)) << qPrintable(error.text());
    EXPECT_EQ(events.value(0), QStringLiteral("loaded"));
    // The names here are written in another case than in the template, and are found all the same.
    // An unknown name gives a null pointer, so callers must check before using the result.
    EXPECT_NE(loader.table(QStringLiteral("saldos")), nullptr);
    EXPECT_NE(loader.tableObject(QStringLiteral("EDIFICIO")), nullptr);
    EXPECT_EQ(loader.element(QStringLiteral("totalgeneral")), loader.report().findElement(QStringLiteral("TotalGeneral")));
    EXPECT_EQ(loader.element(QStringLiteral("NoExiste")), nullptr);
    EXPECT_NE(loader.band(QStringLiteral("DETALLE")), nullptr);

    // The filter leaves only building 7, so the grand total is 1214.50. The group footer is
    // missing because the handler refused it, and the page footer does not appear in the CSV. Only
    // the values with a comma or quotes are quoted.
    EXPECT_EQ(csvOf(loader), QString::fromUtf8("Código,Propietario,Unidad,Saldo\r\n"
                                               "Edificio Torre Norte,,,\r\n"
                                               "7001,\"Peña, Martín\",1º A,1234.50\r\n"
                                               "7002,\"Gómez \"\"Tito\"\"\",1º B,-20.00\r\n"
                                               "7003,Lucía Ibáñez,PB,0.00\r\n"
                                               ",TOTAL GENERAL:,,1214.50\r\n"));
    EXPECT_TRUE(events.contains(QStringLiteral("PieEdificio")));
    EXPECT_FALSE(loader.report().findElement(QStringLiteral("Nombre"))->font.bold); // the last row's
    // No preview window is needed: this call alone makes the after-preview handler run.
    loader.previewClosed();
    EXPECT_EQ(events.last(), QStringLiteral("preview"));

    // An empty filter removes the one set by the handler, so the rows of building 12 come back.
    ASSERT_TRUE(loader.setTableFilter(QStringLiteral("Saldos"), QString()));
    ASSERT_TRUE(loader.setTableIndex(QStringLiteral("Saldos"), QString()));
    EXPECT_TRUE(csvOf(loader).contains(QStringLiteral("Galería Sur")));
    QString problem;
    // A filter on an unknown field is refused with a message.
    EXPECT_FALSE(loader.setTableFilter(QStringLiteral("Saldos"), QStringLiteral("NOHAY = 1"), &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(loader.setTableIndex(QStringLiteral("Ninguna"), QString(), &problem));
    EXPECT_EQ(problem, QStringLiteral("No se encontró la tabla \"Ninguna\"."));
}

TEST_F(TemplateLoaderTest, ANameThatFindsNothingIsRefusedAtItsLineAndColumn)
{
    // Each case misspells one name; the place expected is where that name stands in the file.
    const struct {
        std::function<void(Report &)> change;
        // Includes the quotes when the whole value is the name. For a name inside an expression
        // only the bracketed part is given, as the error must point into the expression.
        QString written; // the text of the misspelt name in the file
        QString message;
    } cases[] = {
        {[](Report &r) { r.findElement(QStringLiteral("Nombre"))->dataField = QStringLiteral("NOMBRES"); },
         QStringLiteral("\"NOMBRES\""), QStringLiteral("La tabla \"Saldos\" no tiene el campo \"NOMBRES\"")},
        {[](Report &r) { r.findBand(QStringLiteral("Detalle"))->dataSet = QStringLiteral("Saldoss"); },
         QStringLiteral("\"Saldoss\""), QStringLiteral("No existe la tabla \"Saldoss\"")},
        {[](Report &r) { r.findElement(QStringLiteral("TotalGeneral"))->text = QStringLiteral("SUM([SALDOS])"); },
         QStringLiteral("[SALDOS]"), QStringLiteral("La tabla \"Saldos\" no tiene el campo \"SALDOS\"")},
        {[](Report &r) { r.findBand(QStringLiteral("GrupoEdificio"))->expression = QStringLiteral("[Edificio.NOMBRES]"); },
         QStringLiteral("[Edificio.NOMBRES]"), QStringLiteral("La tabla \"Edificio\" no tiene el campo \"NOMBRES\"")},
        {[](Report &r) { r.findElement(QStringLiteral("Unidad"))->dataSet = QStringLiteral("Unidades"); },
         QStringLiteral("\"Unidades\""), QStringLiteral("No existe la tabla \"Unidades\"")},
        {[](Report &r) { r.findBand(QStringLiteral("PieEdificio"))->parent = QStringLiteral("GrupoEdificios"); },
         QStringLiteral("\"GrupoEdificios\""), QStringLiteral("No existe la banda \"GrupoEdificios\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.written));
        // Saving accepts the misspelt name; it is the loader that checks names against the tables.
        const QString path = saveSample(c.change);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        int line = 0, column = 0;
        // Finds the first place where the text stands and turns both indexes into positions
        // counted from 1. The misspelt text must therefore not occur earlier in the file.
        for (int i = 0; i < lines.size() && !line; ++i)
            if (const qsizetype at = lines[i].indexOf(c.written); at >= 0) {
                line = i + 1;
                column = int(at) + 1;
            }
        // Stops if the change never reached the file, since the positions compared below would
        // then mean nothing.
        ASSERT_GT(line, 0);
        TemplateLoader loader(data.path());
        bool loaded = false;
        loader.setAfterLoaded([&] { loaded = true; });
        TemplateError error;
        EXPECT_FALSE(loader.load(path, &error));
        // The after-load handler must not run for a refused template, because it would work on
        // tables that were never bound.
        EXPECT_FALSE(loaded);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(error.line, line);
        EXPECT_EQ(error.column, column);
        EXPECT_EQ(error.text(), QStringLiteral("Error en archivo de informe! Línea %1, columna %2: %3").arg(line).arg(column).arg(c.message));
    }
}

TEST_F(TemplateLoaderTest, ReadsTheTemplateQuery)
{
    TemplateLoader loader(data.path());
    const QString path = saveSample([](Report &report) {
        // With no tables left, the query is the only source of rows. The detail band must
        // therefore name it, and the group text can no longer use NombreEdificio, a lookup field
        // of the removed table.
        report.tables.clear();
        report.query = {QStringLiteral("Deudores"), QStringLiteral("SELECT * FROM Saldos WHERE SALDO > 0 ORDER BY COD")};
        report.findBand(QStringLiteral("Detalle"))->dataSet = QStringLiteral("deudores");
        report.findElement(QStringLiteral("ExprEdificio"))->text = QStringLiteral("'Edificio ' + [EDIFICIO]");
    });
    TemplateError error;
    ASSERT_TRUE(loader.load(path, &error)) << qPrintable(error.text());
    const QString csv = csvOf(loader);
    // The balance of 12002 is 99.99 and passes the condition; that of 7002 is -20.00 and does not.
    EXPECT_TRUE(csv.contains(QStringLiteral("12002"))) << qPrintable(csv);
    EXPECT_FALSE(csv.contains(QStringLiteral("7002"))) << qPrintable(csv);
}

// A template's query whose rows could not all be read gives no report: the run stops saying so,
// and no page of part of the rows passes for the whole.
TEST_F(TemplateLoaderTest, AQueryWhoseRowsCouldNotAllBeReadGivesNoPage)
{
    auto database = db::Database::open(data.path());
    // Adds 300 rows with codes 90001 to 90300. Those from 90280 on, 21 rows, are the ones whose
    // balance cannot be computed by the query below.
    ASSERT_TRUE(database->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 300) "
                                                 "INSERT INTO Saldos (EDIFICIO, COD, NOMBRE, SALDO) SELECT 9, 90000 + n, 'Unidad', 10 FROM s")));
    TemplateLoader loader(data.path());
    const QString path = saveSample([](Report &report) {
        report.tables.clear();
        // Past the result's first window no balance can be worked out: no whole number holds the
        // opposite of the least.
        report.query = {QStringLiteral("Deudores"),
                        QStringLiteral("SELECT EDIFICIO, COD, NOMBRE, UNIDAD, CASE WHEN COD < 90280 THEN SALDO "
                                       "ELSE abs(-9223372036854775807 - 1) END AS SALDO FROM Saldos")};
        report.findBand(QStringLiteral("Detalle"))->dataSet = QStringLiteral("deudores");
        report.findElement(QStringLiteral("ExprEdificio"))->text = QStringLiteral("'Edificio ' + [EDIFICIO]");
    });
    TemplateError error;
    // Loading still succeeds, since the failing rows have not been reached yet. The error can only
    // come out during the run.
    ASSERT_TRUE(loader.load(path, &error)) << qPrintable(error.text());
    PageCollector pages;
    QString stop;
    // A run that works returns the number of pages; -1 says that it was stopped, and the second
    // argument tells why.
    EXPECT_EQ(loader.run(pages, &stop), -1);
    EXPECT_TRUE(stop.contains(QStringLiteral("no se pudieron leer las filas de \"deudores\": "))) << qPrintable(stop);
}

TEST_F(TemplateLoaderTest, RefusesWhatItCannotOpenSafely)
{
    // Pairs a change to the template with the start of the message it must cause: a query that
    // writes, one with a second statement, a missing table file, a lookup with an unknown result
    // field and an unknown master table.
    const QList<std::pair<std::function<void(Report &)>, QString>> cases{
        {[](Report &r) { r.query = {QStringLiteral("Q"), QStringLiteral("DELETE FROM Saldos")}; }, "Error abriendo consulta Q"},
        {[](Report &r) { r.query = {QStringLiteral("Q"), QStringLiteral("SELECT 1; DROP TABLE Saldos")}; }, "Error abriendo consulta Q"},
        {[](Report &r) { r.tables[0].file = QStringLiteral("NoHay.DB"); }, "Error abriendo tabla Edificio"},
        {[](Report &r) { r.tables[1].lookups[0].resultField = QStringLiteral("NOHAY"); }, "No se puede armar el campo"},
        {[](Report &r) { r.tables[1].master = QStringLiteral("Fantasma"); }, "La tabla Saldos no encontró"},
    };
    for (const auto &[change, message] : cases) {
        TemplateLoader loader(data.path());
        bool loaded = false;
        loader.setAfterLoaded([&] { loaded = true; });
        TemplateError error;
        EXPECT_FALSE(loader.load(saveSample(change), &error));
        // Only the start is compared, so the detail that follows may vary.
        EXPECT_TRUE(error.text().startsWith(message)) << qPrintable(error.text());
        EXPECT_FALSE(loaded);
    }
    QTemporaryDir empty;
    TemplateLoader elsewhere(empty.path());
    TemplateError error;
    EXPECT_FALSE(elsewhere.load(saveSample(), &error));
    EXPECT_TRUE(error.text().startsWith(QStringLiteral("No hay datos en la carpeta"))) << qPrintable(error.text());
    // Trying to load must leave the folder as it was: no empty database may be created where there
    // was none.
    EXPECT_FALSE(QFile::exists(empty.filePath(QString::fromLatin1(db::Database::FileName))));
}

TEST_F(TemplateLoaderTest, ReadsPicturesBesideTheTemplateWhereverTheProgramRuns)
{
    QTemporaryDir elsewhere;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // QImage::save() creates no folders, so this one has to exist first.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("imagenes")));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("imagenes/logo.png"))));
    // scaled() ignores the proportions by default, so the picture is exactly 10 by 30. The two
    // sizes differ, which lets the test tell the pictures apart.
    ASSERT_TRUE(picture.scaled(10, 30).save(elsewhere.filePath(QStringLiteral("sello.png"))));
    // One path is relative and must be resolved from the template's folder; the other is absolute
    // and points outside it.
    const QList<std::pair<QString, QSize>> pictures{{QStringLiteral("imagenes/logo.png"), QSize(40, 20)},
                                                    {elsewhere.filePath(QStringLiteral("sello.png")), QSize(10, 30)}};
    const QString path = saveSample([&](Report &report) {
        for (const auto &[file, size] : pictures) {
            Element image;
            image.kind = ElementKind::Image;
            // The path doubles as the element's name, so that each placed item can be traced back
            // to its file below.
            image.name = file;
            image.text = file;
            report.findBand(QStringLiteral("BandaTitulo"))->elements.push_back(image);
        }
    });
    TemplateLoader loader(data.path());
    TemplateError error;
    ASSERT_TRUE(loader.load(path, &error)) << qPrintable(error.text());
    PageCollector pages;
    // ASSERT rather than EXPECT, because front() below needs at least one page.
    ASSERT_GE(loader.run(pages), 1);
    // Maps each item of the first band on the first page, where the title stands, to the size of
    // its picture.
    QHash<QString, QSize> shown;
    for (const PlacedItem &item : pages.pages.front().bands.front().items)
        shown.insert(item.element.name, item.image.size());
    // A name that was not placed gives an invalid size, so a missing picture fails here too.
    for (const auto &[file, size] : pictures)
        EXPECT_EQ(shown.value(file), size) << qPrintable(file);
}

// A template still being designed runs as its file would, and is checked the same way.
TEST_F(TemplateLoaderTest, RunsAReportHeldInMemoryAsItsFileWould)
{
    const QString path = saveSample();
    TemplateLoader fromFile(data.path());
    ASSERT_TRUE(fromFile.load(path));
    // Read from the same file that the other loader used, so both start from the same model and
    // their output can be compared.
    std::optional<Report> report = loadTemplate(path);
    ASSERT_TRUE(report);
    TemplateLoader inMemory(data.path());
    bool loaded = false;
    inMemory.setAfterLoaded([&] { loaded = true; });
    ASSERT_TRUE(inMemory.load(*report, path));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(csvOf(inMemory), csvOf(fromFile));

    // Changed only in memory; the file still holds the right name. The refusal therefore has to
    // come from the model passed in and not from the path.
    report->findElement(QStringLiteral("Nombre"))->dataField = QStringLiteral("NOMBRES");
    TemplateError error;
    EXPECT_FALSE(inMemory.load(*report, path, &error));
    EXPECT_EQ(error.message, QStringLiteral("La tabla \"Saldos\" no tiene el campo \"NOMBRES\""));
    // After a refused load the loader holds an empty report, not the one it had loaded before.
    EXPECT_TRUE(inMemory.report().bands.empty());
}
