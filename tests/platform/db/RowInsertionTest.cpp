#include "TableFixture.h"

#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"

namespace {

const QStringList Fields{QStringLiteral("NroOp"), QStringLiteral("Edificio"), QStringLiteral("Detalle")};

// Row k of the rows inserted: a number from 1, its building, a text that names it.
void putRow(qsizetype k, QVariantList &values)
{
    values << qint64(k + 1) << qint64(k % 7) << QStringLiteral("fila %1").arg(k + 1);
}

// The rows of the ledger as "NroOp Edificio Detalle", by number.
QStringList ledger(db::Database &database)
{
    db::Statement rows(database, QStringLiteral("SELECT NroOp, Edificio, Detalle FROM \"Movimientos\" ORDER BY NroOp"));
    QStringList read;
    if (rows.bind({}))
        while (rows.next())
            read << QStringLiteral("%1 %2 %3").arg(rows.value(0).toInt()).arg(rows.value(1).toInt()).arg(rows.value(2).toString());
    return read;
}

QStringList expectedLedger(qsizetype rows)
{
    QStringList expected;
    for (qsizetype k = 0; k < rows; ++k)
        expected << QStringLiteral("%1 %2 fila %1").arg(k + 1).arg(k % 7);
    return expected;
}

} // namespace

// Every row lands with its own values, however many rows the statements are split into, and the
// caller is told of each statement's rows as they are written.
TEST_F(TableFixture, InsertRowsWritesEveryRowInStatementsOfManyRows)
{
    const struct {
        qsizetype rows;
        QList<std::pair<qsizetype, qsizetype>> told;
    } cases[] = {
        {0, {}},
        {1, {{0, 1}}},
        {db::RowsPerInsert, {{0, db::RowsPerInsert}}},
        {db::RowsPerInsert + 1, {{0, db::RowsPerInsert}, {db::RowsPerInsert, db::RowsPerInsert + 1}}},
        {2 * db::RowsPerInsert + 2,
         {{0, db::RowsPerInsert}, {db::RowsPerInsert, 2 * db::RowsPerInsert}, {2 * db::RowsPerInsert, 2 * db::RowsPerInsert + 2}}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(database->execute(QStringLiteral("DELETE FROM \"Movimientos\"")));
        QList<std::pair<qsizetype, qsizetype>> told;
        db::Error error;
        EXPECT_TRUE(db::insertRows(*database, QStringLiteral("Movimientos"), Fields, c.rows, putRow, &error,
                                   [&](qsizetype from, qsizetype to, db::Error *) {
                                       told << std::pair{from, to};
                                       return true;
                                   }))
            << c.rows << ": " << error.message.toStdString();
        EXPECT_EQ(ledger(*database), expectedLedger(c.rows)) << c.rows;
        EXPECT_EQ(told, c.told) << c.rows;
    }
}

// A row refused stops the insertion with the engine's error; the caller stopping it after a
// statement ends it with the caller's error. The statements after it are not run.
TEST_F(TableFixture, InsertRowsStopsAtARefusedRowOrWhenTheCallerSaysSo)
{
    addMovimiento(db::RowsPerInsert + 2, 1, QStringLiteral("ya escrito"));
    qsizetype told = 0;
    db::Error error;
    EXPECT_FALSE(db::insertRows(*database, QStringLiteral("Movimientos"), Fields, 3 * db::RowsPerInsert, putRow, &error,
                                [&](qsizetype, qsizetype, db::Error *) {
                                    ++told;
                                    return true;
                                }));
    EXPECT_EQ(error.kind, db::ErrorKind::KeyViolation);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(countRows(QStringLiteral("Movimientos")), db::RowsPerInsert + 1);

    ASSERT_TRUE(database->execute(QStringLiteral("DELETE FROM \"Movimientos\"")));
    error = db::Error();
    EXPECT_FALSE(db::insertRows(*database, QStringLiteral("Movimientos"), Fields, 3 * db::RowsPerInsert, putRow, &error,
                                [&](qsizetype, qsizetype, db::Error *stop) {
                                    stop->kind = db::ErrorKind::Io;
                                    stop->message = QStringLiteral("disco lleno");
                                    return false;
                                }));
    EXPECT_EQ(error.message, QStringLiteral("disco lleno"));
    EXPECT_EQ(countRows(QStringLiteral("Movimientos")), db::RowsPerInsert);
}

// A value its column cannot hold (an amount past the books' range, an amount of a column that
// declares none refuses it as well) stops the insertion before any row of its statement is
// written, naming the table, the row and the column; the rows of earlier statements stay for the
// caller's transaction to undo.
TEST_F(TableFixture, InsertRowsRefusesAValueItsColumnCannotHold)
{
    const QStringList fields{QStringLiteral("NroOp"), QStringLiteral("Haber")};
    const qsizetype enorme = db::RowsPerInsert + 3;
    db::Error error;
    EXPECT_FALSE(db::insertRows(*database, QStringLiteral("Movimientos"), fields, 2 * db::RowsPerInsert,
                                [&](qsizetype k, QVariantList &values) {
                                    values << qint64(k + 1) << (k == enorme ? 5e9 : 10.0);
                                },
                                &error));
    EXPECT_EQ(error.kind, db::ErrorKind::InvalidOperation);
    EXPECT_EQ(error.message, QStringLiteral("La tabla Movimientos no admite su fila %1. Haber: '5000000000': un importe va de "
                                            "-999,999,999.99 a 999,999,999.99.")
                                 .arg(enorme + 1));
    EXPECT_EQ(countRows(QStringLiteral("Movimientos")), db::RowsPerInsert);
}

// A table made before its layout declared what its columns hold takes the declarations, and from
// then on every write keeps them; its columns and rows stay as they are.
TEST_F(TableFixture, AKeptLayoutTakesTheDeclarationsOfItsColumns)
{
    db::TableLayout declarada = movimientosLayout();
    for (db::FieldDef &f : declarada.fields)
        if (f.name == QStringLiteral("Edificio"))
            f = db::holding(f, db::code(9999));
    addMovimiento(1, 5, QStringLiteral("antes"));
    db::Error error;
    ASSERT_TRUE(database->updateDeclarations(declarada, &error)) << error.message.toStdString();
    const std::optional<db::TableLayout> guardada = database->layout(QStringLiteral("Movimientos"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->field(QStringLiteral("Edificio"))->domain.holds, db::Holds::Code);
    EXPECT_EQ(countRows(QStringLiteral("Movimientos")), 1);
    db::Table &movimientos = openTable(QStringLiteral("Movimientos"));
    ASSERT_TRUE(movimientos.append());
    EXPECT_FALSE(movimientos.fieldByName(QStringLiteral("Edificio"))->setValue(-5));
    EXPECT_EQ(movimientos.lastError().message, QStringLiteral("Edificio: '-5': el valor no puede ser negativo."));
    movimientos.cancel();
}
