// Moving a data folder's tables from its SQLite file onto the tests' PostgreSQL server.

#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/ServerAddress.h"
#include "platform/db/transfer/FolderTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a SQLite source holding two filled tables and an empty PostgreSQL target in a
// database of its own. The two sides differ only in what the server resolver answers for their
// folders, so the resolver has to be in place before the target is opened.
class FolderTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip returns from here with both databases still null; the test body does not run
        // then, but TearDown does.
        if (qEnvironmentVariableIsEmpty("PGHOST"))
            GTEST_SKIP() << "no test server";
        source = db::Database::open(sourceFolder.path());
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->createTable(edificios()));
        ASSERT_TRUE(source->createTable(movimientos()));
        ASSERT_TRUE(source->execute("INSERT INTO \"Edificio\" VALUES (1, 'Álvarez 120', 1), (2, NULL, 0)"));
        // Row 1 gets building 2, 2024-01-02 and 10.25. Multiples of 7 get a null Debe, so 42 of
        // the 300 rows carry one, and multiples of 3 are Cerrada. The blob's length is given
        // because its first byte is zero, and without it the text would end there and the blob
        // would be empty.
        for (int n = 1; n <= 300; ++n)
            ASSERT_TRUE(source->execute("INSERT INTO \"Movimientos\" VALUES (?, ?, ?, ?, ?, ?)",
                                        {n, 1 + n % 2, QDate(2024, 1, 1).addDays(n), n % 7 ? QVariant(n * 10.25) : QVariant(),
                                         n % 3 == 0, QByteArray("\x00\x01", 2)}));
        address = TestEngine::freshDatabase();
        // The resolver compares folders as plain strings, so the key is made absolute and clean
        // first; another spelling of the same path would not match.
        const QString key = QDir::cleanPath(QFileInfo(targetFolder.path()).absoluteFilePath());
        db::setServerResolver([address = address, key](const QString &folder) {
            return folder == key ? std::optional<db::ServerAddress>(address) : std::nullopt;
        });
        target = db::Database::open(targetFolder.path());
        ASSERT_TRUE(target);
        // Without this check a key that did not match could go unnoticed, and the tests would not
        // be about a server at all.
        ASSERT_TRUE(db::serverOf(*target).has_value());
    }
    // The resolver is shared by the whole process, so it is cleared lest a later test be sent to
    // this one's database.
    void TearDown() override { db::setServerResolver({}); }

    static db::TableLayout edificios()
    {
        db::TableLayout layout;
        layout.name = QStringLiteral("Edificio");
        // The order of the fields matters: SetUp inserts by position, with no column names.
        layout.fields = {{"COD", db::FieldType::SmallInt, 0, true}, {"NOMBRE", db::FieldType::String, 40}, {"ACTIVO", db::FieldType::Boolean}};
        layout.primaryKey = {"COD"};
        layout.indexes = {{"byNombre", {"NOMBRE"}, true}};
        return layout;
    }
    static db::TableLayout movimientos()
    {
        db::TableLayout layout;
        layout.name = QStringLiteral("Movimientos");
        layout.fields = {{"NroOp", db::FieldType::Integer, 0, true}, {"Edificio", db::FieldType::SmallInt},
                         {"Fecha", db::FieldType::Date},                {"Debe", db::FieldType::Currency},
                         {"Cerrada", db::FieldType::Boolean},           {"Foto", db::FieldType::Blob}};
        layout.primaryKey = {"NroOp"};
        layout.indexes = {{"byFecha", {"Edificio", "Fecha"}, false, true}};
        return layout;
    }

    db::ServerAddress address; // the target's
    QTemporaryDir sourceFolder;
    QTemporaryDir targetFolder;
    std::shared_ptr<db::Database> source;
    std::shared_ptr<db::Database> target;
};

} // namespace

TEST_F(FolderTransfer, EveryTableArrivesWithItsLayoutRowsAndChecksumOneLineEach)
{
    QStringList lines;
    db::Error error;
    ASSERT_TRUE(db::copyFolder(*source, *target, [&](const QString &line) { lines << line; }, &error))
        << error.message.toStdString();
    // The whole list is compared, so the order of the tables and the row counts are checked as
    // well as the wording.
    EXPECT_EQ(lines, (QStringList{"Edificio: copiando...", "Edificio: verificando 2 filas...", "Edificio: 2 filas",
                                  "Movimientos: copiando...", "Movimientos: verificando 300 filas...", "Movimientos: 300 filas"}));
    for (const db::TableLayout &layout : {edificios(), movimientos()}) {
        const std::optional<db::TableLayout> copied = target->layout(layout.name);
        ASSERT_TRUE(copied);
        EXPECT_EQ(copied->name, layout.name);
        EXPECT_EQ(copied->primaryKey, layout.primaryKey);
        ASSERT_EQ(copied->fields.size(), layout.fields.size());
        for (int i = 0; i < layout.fields.size(); ++i) {
            EXPECT_EQ(copied->fields.at(i).name, layout.fields.at(i).name);
            EXPECT_EQ(copied->fields.at(i).type, layout.fields.at(i).type);
        }
        ASSERT_EQ(copied->indexes.size(), 1);
        // Of the index only the fields are compared, not its name or its flags.
        EXPECT_EQ(copied->indexes.first().fields, layout.indexes.first().fields);
        qint64 sourceRows = 0, targetRows = 0;
        // The two sums come from different engines, so they match only if each value reads the
        // same from both, nulls and blobs included.
        EXPECT_EQ(db::tableChecksum(*source, layout.name, &sourceRows, &error),
                  db::tableChecksum(*target, layout.name, &targetRows, &error));
        EXPECT_EQ(sourceRows, targetRows);
    }
    // A row changed on one side changes the checksum.
    qint64 rows = 0;
    const quint64 before = db::tableChecksum(*target, "Movimientos", &rows, &error);
    // Row 5 held 51.25 (5 * 10.25), so writing 1 is a real change.
    ASSERT_TRUE(target->execute("UPDATE \"Movimientos\" SET \"Debe\" = 1 WHERE \"NroOp\" = 5"));
    EXPECT_NE(db::tableChecksum(*target, "Movimientos", &rows, &error), before);
}

TEST_F(FolderTransfer, ACopyThatFailsHalfwayOrATargetWithTablesLeavesNothingBehind)
{
    // Halfway through the second table a row cannot arrive (a number too big for a small integer,
    // which SQLite kept): the first table, copied already, is undone too.
    ASSERT_TRUE(source->execute("UPDATE \"Movimientos\" SET \"Edificio\" = 100000 WHERE \"NroOp\" = 150"));
    db::Error error;
    QStringList lines;
    EXPECT_FALSE(db::copyFolder(*source, *target, [&](const QString &line) { lines << line; }, &error));
    // There is no "verificando" line for Movimientos: the copy stops while its rows are being
    // written, before the check.
    EXPECT_EQ(lines, (QStringList{"Edificio: copiando...", "Edificio: verificando 2 filas...", "Edificio: 2 filas",
                                  "Movimientos: copiando..."}));
    EXPECT_TRUE(error.isError());
    EXPECT_TRUE(target->tableNames().isEmpty());

    // Puts back the building row 150 had at first (1 + 150 % 2 = 1), so the next failure can only
    // come from the hook.
    ASSERT_TRUE(source->execute("UPDATE \"Movimientos\" SET \"Edificio\" = 1 WHERE \"NroOp\" = 150"));
    // The hook fails the commit alone: all the tables are copied by then, and still none may
    // remain.
    target->setFailureHook([](db::Database::FailurePoint point) { return point == db::Database::FailurePoint::Commit; });
    EXPECT_FALSE(db::copyFolder(*source, *target, [](const QString &) {}, &error));
    // The hook is removed before the createTable below, which has to succeed.
    target->setFailureHook({});
    EXPECT_TRUE(target->tableNames().isEmpty());

    // An empty table is enough for the target to be refused.
    ASSERT_TRUE(target->createTable(edificios()));
    EXPECT_FALSE(db::copyFolder(*source, *target, [](const QString &) {}, &error));
    EXPECT_EQ(error.message, "La base de datos de destino ya tiene tablas: debe estar vacía.");
}

// The check reads each table whole, which takes the server longer than a daily statement may take
// on a large folder: it is waited for (here another session holds the table for longer than the
// daily wait).
TEST_F(FolderTransfer, TheCheckOfATableIsWaitedForBeyondTheDailyAnswerWait)
{
    db::Error error;
    ASSERT_TRUE(db::copyFolder(*source, *target, [](const QString &) {}, &error)) << error.message.toStdString();
    // The cast is unchecked; it holds because SetUp made sure that the target is on a server.
    auto &engine = static_cast<db::PostgresConnection &>(db::Statement::engine(*target));
    // Set after the copy, so that only the check runs under the short wait of 300 ms, which the
    // lock outlasts.
    engine.setAnswerTimeout(300);
    ServerSide server(address.database);
    server.holdTable("movimientos", 1.5);
    qint64 sourceRows = 0, targetRows = 0;
    const quint64 found = db::tableChecksum(*target, QStringLiteral("Movimientos"), &targetRows, &error);
    // The usual wait returns before the results are judged, whatever they are.
    engine.setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    EXPECT_FALSE(error.isError()) << error.message.toStdString();
    // Finishing without an error is not enough: the sum read after the wait must equal the
    // source's, over all 300 rows.
    EXPECT_EQ(found, db::tableChecksum(*source, QStringLiteral("Movimientos"), &sourceRows, &error));
    EXPECT_EQ(targetRows, 300);
}
