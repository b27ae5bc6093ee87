/*
 * Checks how the text of a filter becomes an SQL condition. parse reads the text, toSql matches it
 * to the layout from sheets and gives SQL with the values kept apart for binding. FilterRows runs
 * that condition on a small in-memory SQLite table, so its cases are judged by the rows kept and
 * not by the wording of the SQL. The plain tests fix the exact SQL, the bound values, and the kind
 * and position of errors.
 */
#include "platform/db/sql/FilterExpression.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

using db::ErrorKind;
using db::FieldType;
using db::FilterExpression;

namespace {

// Has to agree with the CREATE TABLE in FilterRows::SetUp: names are resolved against this layout,
// but the resulting SQL runs on that table. The mixed letter case lets the tests tell the table's
// spelling from the filter's.
db::TableLayout sheets()
{
    return {QStringLiteral("CtaEdificio"),
            {{QStringLiteral("Edificio"), FieldType::Integer},
             {QStringLiteral("Numero"), FieldType::SmallInt},
             {QStringLiteral("NOMBRE"), FieldType::String, 40},
             {QStringLiteral("SALDO"), FieldType::Currency},
             {QStringLiteral("Vence"), FieldType::Date},
             {QStringLiteral("LIQUIDADA"), FieldType::Boolean}},
            {QStringLiteral("Edificio"), QStringLiteral("Numero")},
            {}};
}

// Both stages report through the same error. A text that cannot be parsed never reaches toSql, so
// the error belongs to the first stage that failed.
std::optional<FilterExpression::SqlCondition> render(const QString &text, db::Error *error)
{
    const auto parsed = FilterExpression::parse(text, error);
    return parsed ? parsed->toSql(sheets(), error) : std::nullopt;
}

// Rows of a small SQLite table; each case below says which of them its filter keeps.
class FilterRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        exec("CREATE TABLE \"CtaEdificio\" (\"Edificio\" INTEGER, \"Numero\" INTEGER, \"NOMBRE\" TEXT,"
             " \"SALDO\" REAL, \"Vence\" TEXT, \"LIQUIDADA\" INTEGER)");
        // Row 8/3 has null in NOMBRE and LIQUIDADA, and 9/1 has null in Vence, so the cases can
        // show how blanks compare.
        exec("INSERT INTO \"CtaEdificio\" VALUES (7, 3, 'O''Hara', -12.5, '2024-03-10', 1),"
             " (7, 4, 'Perez', 0, '2024-02-10', 0), (8, 3, NULL, 100.25, '2023-12-31', NULL),"
             " (9, 1, '', 7, NULL, 1)");
    }
    void TearDown() override { sqlite3_close(m_db); }

    void exec(const char *sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // "Edificio/Numero" of every row the condition keeps, in table order.
    QStringList keep(const FilterExpression::SqlCondition &c)
    {
        const QByteArray sql = ("SELECT Edificio, Numero FROM \"CtaEdificio\" WHERE " + c.sql + " ORDER BY rowid").toUtf8();
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
        // SQLite numbers its parameters from 1 and the list starts at 0, hence i + 1.
        for (int i = 0; i < c.values.size(); ++i) {
            const QVariant &v = c.values.at(i);
            if (v.typeId() == QMetaType::QString) {
                const QByteArray text = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is
                // destroyed before the statement is stepped.
                sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
            }
        }
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW)
            rows << QStringLiteral("%1/%2").arg(sqlite3_column_int(st, 0)).arg(sqlite3_column_int(st, 1));
        // sqlite3_close in TearDown refuses a connection that still has unfinalized statements.
        sqlite3_finalize(st);
        return rows;
    }

    sqlite3 *m_db = nullptr;
};

} // namespace

TEST_F(FilterRows, KeepsTheRowsTheFilterTextNames)
{
    // "and" binds tighter than "or": "Edificio = 9 or Edificio = 8 and Numero = 1" keeps 9/1 and
    // drops 8/3, whose Numero is 3. Dates are read day first, so '1/3/2024' is 1 March, which
    // keeps 7/4 of 10 February and drops 7/3 of 10 March. A null LIQUIDADA counts as false, so
    // "not Liquidada" keeps 8/3. A number ends where letters begin, which is why "7and" reads as
    // two words.
    const struct {
        const char *filter;
        QStringList rows;
    } cases[] = {
        {"Edificio = 7 and Numero = 3", {"7/3"}},
        {"Edificio = 7and Numero = 4", {"7/4"}},
        {"(EDIFICIO = 7) AND (numero=3)", {"7/3"}},
        {"[Edificio] = 8", {"8/3"}},
        {"NOMBRE = 'O''Hara'", {"7/3"}},
        {"NOMBRE = 'x'' or ''1''=''1'", {}},
        {"NOMBRE <> ''", {"7/3", "7/4"}},
        {"NOMBRE = ''", {"8/3", "9/1"}},
        // A blank name is the empty text in every comparison, also under NOT.
        {"NOMBRE <> 'Perez'", {"7/3", "8/3", "9/1"}},
        {"not (NOMBRE = 'Perez')", {"7/3", "8/3", "9/1"}},
        {"not (NOMBRE <> 'Perez')", {"7/4"}},
        {"NOMBRE < 'P'", {"7/3", "8/3", "9/1"}},
        {"not (NOMBRE >= 'P')", {"7/3", "8/3", "9/1"}},
        {"not (NOMBRE = '')", {"7/3", "7/4"}},
        {"SALDO < -1", {"7/3"}},
        {"SALDO >= 100.25", {"8/3"}},
        {"Vence = '10/03/2024'", {"7/3"}},
        {"(Edificio = 7) and (Vence <= '1/3/2024')", {"7/4"}},
        // A blank date is the empty text; "<" alone keeps no blank date.
        {"Vence = ''", {"9/1"}},
        {"Vence <> ''", {"7/3", "7/4", "8/3"}},
        {"(Vence = '') or (Vence < '1/1/2024')", {"8/3", "9/1"}},
        {"Vence < '1/1/2024'", {"8/3"}},
        {"LIQUIDADA", {"7/3", "9/1"}},
        {"not Liquidada", {"7/4", "8/3"}},
        {"Liquidada = False", {"7/4", "8/3"}},
        {"(Edificio = 7) and (LIQUIDADA = TRUE)", {"7/3"}},
        {"Edificio = 9 or Edificio = 8 and Numero = 1", {"9/1"}},
        {"(Edificio = 9 or Edificio = 8) and Numero = 3", {"8/3"}},
        {"NOT (Edificio = 7 OR Numero = 1)", {"8/3"}},
        {"Edificio = '8'", {"8/3"}},
        {"  ", {"7/3", "7/4", "8/3", "9/1"}},
    };
    for (const auto &c : cases) {
        db::Error error;
        const auto sql = render(QString::fromUtf8(c.filter), &error);
        ASSERT_TRUE(sql) << c.filter << ": " << error.message.toStdString();
        // A blank filter gives no SQL at all, and WHERE needs an expression, so 1 stands in for it
        // and keeps every row.
        const auto sqlOrAll = sql->sql.isEmpty() ? FilterExpression::SqlCondition{QStringLiteral("1"), {}} : *sql;
        EXPECT_EQ(keep(sqlOrAll).join(u' ').toStdString(), c.rows.join(u' ').toStdString()) << c.filter << " -> " << sql->sql.toStdString();
    }
}

TEST(FilterExpression, ValuesAreBoundAndNamesTakeTheTablesSpelling)
{
    db::Error error;
    const auto sql = render(QStringLiteral("nombre = 'a'' OR 1=1 --' and edificio = 7"), &error);
    ASSERT_TRUE(sql);
    // The text field uses IS because it answers true or false even for a null name. With "=" the
    // answer would be null, and NOT would leave it null, so the row would be lost both ways.
    EXPECT_EQ(sql->sql, QStringLiteral("(\"NOMBRE\" IS ? AND \"Edificio\" = ?)"));
    // The doubled quote is one quote inside the value, so the text after it, "OR 1=1 --" included,
    // is data and never part of the SQL.
    EXPECT_EQ(sql->values, (QVariantList{QStringLiteral("a' OR 1=1 --"), qlonglong(7)}));
}

TEST(FilterExpression, RefusesWhatItCannotReadWithAClearMessage)
{
    // Positions count characters from 0. In "Edificio = 'abc" the unclosed quote is at 11; where
    // something is missing the position is the end of the text, 13 for "(Edificio = 7". Brackets
    // turn a keyword into a name, so [and] is reported as a missing field and not as bad syntax.
    const struct {
        const char *filter;
        ErrorKind kind;
        int position;
    } cases[] = {
        {"Edificio = 'abc", ErrorKind::Syntax, 11},
        {"Edificio = ", ErrorKind::Syntax, 11},
        {"(Edificio = 7", ErrorKind::Syntax, 13},
        {"Edificio = 7 Numero = 3", ErrorKind::Syntax, 13},
        {"Edificio == 7", ErrorKind::Syntax, 10},
        {"Edificio = 7; DROP TABLE x", ErrorKind::Syntax, 12},
        {"7", ErrorKind::Syntax, 1},
        {"Piso = 3", ErrorKind::FieldMissing, 0},
        {"Edificio = 7 and [and] = 1", ErrorKind::FieldMissing, 17},
        {"NOMBRE", ErrorKind::Syntax, 0},
        {"Vence = '31/02/2024'", ErrorKind::Syntax, 8},
        {"Edificio = 'siete'", ErrorKind::Syntax, 11},
        {"Liquidada = 1", ErrorKind::Syntax, 12},
    };
    for (const auto &c : cases) {
        db::Error error;
        EXPECT_FALSE(render(QString::fromUtf8(c.filter), &error)) << c.filter;
        EXPECT_EQ(error.kind, c.kind) << c.filter;
        EXPECT_EQ(error.position, c.position) << c.filter;
        EXPECT_FALSE(error.message.isEmpty());
    }
    db::Error missing;
    render(QStringLiteral("Piso = 3"), &missing);
    // The field is quoted as the filter wrote it, while the table's name comes from the layout.
    EXPECT_EQ(missing.message, QStringLiteral("El filtro nombra el campo \"Piso\", que no existe en la tabla \"CtaEdificio\"."));
}
