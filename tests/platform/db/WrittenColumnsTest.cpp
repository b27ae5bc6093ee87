// A statement that writes says which column each bound value goes to, and a value its column does
// not admit refuses the statement before anything runs, in the words a field uses, whichever way
// the statement is run; a run that was refused cannot be carried on as if it had written.

#include "TableFixture.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"
#include "platform/db/storage/WrittenColumns.h"

#include <functional>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

// What the ledger's first row holds, "Edificio Haber Detalle".
QString firstRow(db::Database &database)
{
    db::Statement row(database, q("SELECT Edificio, Haber, Detalle FROM \"Movimientos\" WHERE NroOp = 1"));
    if (!row.bind({}) || !row.next())
        return q("sin fila: ") + row.error().message;
    return q("%1 %2 %3").arg(row.value(0).toInt()).arg(row.value(1).toDouble()).arg(row.value(2).toString());
}

} // namespace

TEST_F(TableFixture, AStatementThatWritesRefusesAValueItsColumnDoesNotAdmit)
{
    addMovimiento(1, 5, q("uno"), 10);
    const QString update = q("UPDATE \"Movimientos\" SET Haber = Haber + ?, Edificio = ? WHERE NroOp = ?");
    const db::WrittenColumns written =
        db::WrittenColumns(q("Movimientos")).into(q("Haber")).into(q("Edificio")).compared();
    // Each way a routine runs a statement that writes: the bool its run returns is ignored on
    // purpose, the error must still be there.
    using Run = std::function<db::Error(const QVariantList &values)>;
    const std::pair<const char *, Run> ways[] = {
        {"Statement",
         [&](const QVariantList &values) {
             db::Statement statement(*database, update);
             EXPECT_TRUE(statement.setWrittenColumns(written));
             (void)statement.bind(values);
             (void)statement.exec();
             return statement.error();
         }},
        {"Database::execute",
         [&](const QVariantList &values) {
             db::Error error;
             (void)database->execute(written, update, values, &error);
             return error;
         }},
        {"Query",
         [&](const QVariantList &values) {
             db::Query query(database);
             query.setSql(q("UPDATE Movimientos SET Haber = Haber + :SUMA, Edificio = :EDIFICIO WHERE NroOp = :NUMERO"));
             query.setWrittenColumns(written);
             query.bindValue(q("NUMERO"), values.at(2));
             query.bindValue(q("EDIFICIO"), values.at(1));
             query.bindValue(q("SUMA"), values.at(0));
             (void)query.exec();
             return query.lastError();
         }},
    };
    const struct {
        QVariantList values;
        const char *refusal;
    } cases[] = {
        {{5e9, 6, 1}, "La tabla Movimientos no admite el valor que se escribe en Haber. Haber: '5000000000': un importe va de "
                      "-999,999,999.99 a 999,999,999.99."},
        {{-5e9, 6, 1}, "La tabla Movimientos no admite el valor que se escribe en Haber. Haber: '-5000000000': un importe va "
                       "de -999,999,999.99 a 999,999,999.99."},
        {{1, -40000, 1}, "La tabla Movimientos no admite el valor que se escribe en Edificio. Edificio: '-40000': el valor va "
                         "de -32768 a 32767."},
        {{1, 40000, 1}, "La tabla Movimientos no admite el valor que se escribe en Edificio. Edificio: '40000': el valor va de "
                        "-32768 a 32767."},
        {{1, 6.5, 1}, "La tabla Movimientos no admite el valor que se escribe en Edificio. Edificio: '6.5' no es un número entero."},
    };
    for (const auto &[way, run] : ways) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way) + " " + c.refusal);
            // Inside a scope whose earlier write must go too.
            {
                db::Transaction scope(*database);
                ASSERT_TRUE(scope.isActive());
                ASSERT_TRUE(database->execute(q("UPDATE \"Movimientos\" SET Detalle = 'cambiado' WHERE NroOp = 1")));
                const db::Error error = run(c.values);
                EXPECT_EQ(error.kind, db::ErrorKind::InvalidOperation);
                EXPECT_EQ(error.message, q(c.refusal));
            }
            EXPECT_EQ(firstRow(*database), q("5 10 uno"));
        }
        // What the columns admit is written; a compared value is not judged.
        EXPECT_FALSE(run({2.5, 7, 1}).isError());
        EXPECT_EQ(firstRow(*database), q("7 12.5 uno"));
        ASSERT_TRUE(database->execute(q("UPDATE \"Movimientos\" SET Edificio = 5, Haber = 10 WHERE NroOp = 1")));
    }
}
