/*
 * Builds the benchmark's movements table and fills it with rows computed from their number alone,
 * so row n holds the same values on either engine. The constructor opens the database and creates
 * the table, then loads it through the raw SQLite handle or with a single statement run by the
 * server. Lookup tables and checkpoints are separate steps on the loaded ledger. A failed step
 * prints its message and ends the program with status 1, so callers have no errors to handle.
 */
#include "Ledger.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Takes both success codes because exec and prepare end in SQLITE_OK and a finished insert in
// SQLITE_DONE. The message belongs to the connection's latest call, so check before making
// another.
void check(int rc, sqlite3 *connection, const char *what)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE)
        return;
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(connection));
    std::exit(1);
}

} // namespace

// Both loads insert by position without naming columns, so a change of order or number here must
// be repeated in rawInsert and in the server's INSERT.
db::TableLayout Ledger::layout(const QString &name)
{
    using db::FieldType;
    return {name,
            {db::holding({QStringLiteral("NroOp"), FieldType::Integer}, db::code()),
             db::holding({QStringLiteral("Edificio"), FieldType::Integer}, db::code()),
             db::holding({QStringLiteral("Cuenta"), FieldType::SmallInt}, db::code()),
             {QStringLiteral("Fecha"), FieldType::Date},
             {QStringLiteral("Detalle"), FieldType::String, 60},
             db::holding({QStringLiteral("Debe"), FieldType::Currency}, db::money()),
             db::holding({QStringLiteral("Haber"), FieldType::Currency}, db::money()),
             db::holding({QStringLiteral("Subcuenta"), FieldType::Integer}, db::code())},
            {QStringLiteral("NroOp")},
            {{QStringLiteral("byEdificio"), {QStringLiteral("Edificio"), QStringLiteral("Cuenta")}},
             {QStringLiteral("byFecha"), {QStringLiteral("Fecha")}}}};
}

Ledger::Ledger(int rows, const std::optional<db::ServerAddress> &server)
    : m_rows(rows)
{
    // The resolver is in place for this one open and is cleared before the result is examined, so
    // it does not linger for the next database opened.
    if (server)
        db::setServerResolver([server](const QString &) { return server; });
    db::Error error;
    m_database = db::Database::open(m_folder.path(), &error);
    db::setServerResolver({});
    if (!m_database || !m_database->createTable(layout(QStringLiteral("Movimientos")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message));
        std::exit(1);
    }
    if (!server) {
        rawInsert(QStringLiteral("Movimientos"), 1, rows);
        return;
    }
    // The same rows as rawInsert, made by the server itself.
    if (!m_database->execute(QStringLiteral("INSERT INTO \"Movimientos\" SELECT n, 1 + n % 120, n % 3, "
                                            "make_date(2010 + n % 15, 1 + n % 12, 1 + n % 28), 'Expensas del periodo ' || n % 1000, "
                                            "(n % 997) * 1.25, 0, n % 40 FROM generate_series(1, %1) AS s(n)").arg(rows),
                             {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message));
        std::exit(1);
    }
}

// Works beneath the table layer on the SQLite handle, so `table` must already exist with the eight
// columns of layout(). The time covers preparing the statement and the commit as well as the rows.
double Ledger::rawInsert(const QString &table, int first, int rows) const
{
    sqlite3 *connection = m_database->handle();
    const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(table).toUtf8();
    QElapsedTimer timer;
    timer.start();
    // Without this transaction SQLite would commit after each insert.
    check(sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr), connection, "begin");
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(connection, sql.constData(), -1, &insert, nullptr), connection, "prepare");
    for (int n = first; n < first + rows; ++n) {
        char date[16];
        // Years run from 2010 to 2024, and days stop at 28 so that they exist in every month. Row
        // 1000 gets 2020-05-21, building 41, account 1 and a debit of 3.75.
        std::snprintf(date, sizeof date, "20%02d-%02d-%02d", 10 + n % 15, 1 + n % 12, 1 + n % 28);
        char detail[40];
        std::snprintf(detail, sizeof detail, "Expensas del periodo %d", n % 1000);
        sqlite3_bind_int64(insert, 1, n);
        sqlite3_bind_int64(insert, 2, 1 + n % 120);
        sqlite3_bind_int64(insert, 3, n % 3);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement keeps no pointer into
        // arrays that end with each pass.
        sqlite3_bind_text(insert, 4, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, detail, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, (n % 997) * 1.25);
        sqlite3_bind_double(insert, 7, 0.0);
        sqlite3_bind_int64(insert, 8, n % 40);
        check(sqlite3_step(insert), connection, "insert");
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr), connection, "commit");
    return timer.nsecsElapsed() / 1e9;
}

void Ledger::checkpoint() const
{
    db::Error error;
    // The journal mode tells the engines apart, as each has its own checkpoint statement.
    const bool onServer = m_database->journalMode() == QLatin1String("SERVIDOR");
    if (!m_database->execute(onServer ? QStringLiteral("CHECKPOINT") : QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message));
        std::exit(1);
    }
}

void Ledger::addLookupTables() const
{
    using db::FieldType;
    for (const auto &[name, count] : {std::pair{QStringLiteral("Edificios"), 120}, std::pair{QStringLiteral("Cuentas"), 3}}) {
        const db::TableLayout names{name, {{QStringLiteral("COD"), FieldType::Integer}, {QStringLiteral("NOMBRE"), FieldType::String, 40}},
                                    {QStringLiteral("COD")}, {}};
        db::Error error;
        // The rows go in only if the table was created. The recursive query counts up from its
        // first code on both engines: buildings start at 1 because movements use 1 + n % 120,
        // accounts at 0 because they use n % 3.
        if (!m_database->createTable(names, &error)
            || !m_database->execute(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT %2 UNION ALL SELECT n + 1 FROM s WHERE n < %3) "
                                                   "INSERT INTO %1 SELECT n, 'Nombre ' || n FROM s")
                                        .arg(db::Database::quoted(name))
                                        .arg(name == QLatin1String("Cuentas") ? 0 : 1)
                                        .arg(count),
                                    {}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.message));
            std::exit(1);
        }
    }
}
