// Measures the table layer against raw SQLite and prints "name: value" lines:
//   open_ratio     open + first + last + locate by key at 1,000,000 rows / the same at 1,000
//   scroll_ratio   100,000 next() through the layer / a raw prepared-statement loop over those rows
//   append_ratio   100,000 appends in one transaction scope (its new rows sent ahead) / raw prepared
//                  inserts in one transaction
//   scroll_rss_mb  peak resident memory while scrolling the 1,000,000 rows from end to end
//   prior_ratio    100,000 prior() from the middle of the 1,000,000 rows / a raw descending loop
//   lookup_scroll_ratio  100,000 next() with two lookup fields read / a raw loop over the join
//   post_ratio     1,000 single edits posted outside a scope (each committed to disk) / raw
//                  autocommitted updates of as many rows (enough flushes that one slow flush of the
//                  disk does not make the figure)
// The walks are 100,000 rows long: at 10,000 they took 5-40 ms, and the raw side alone swung twofold
// between runs.
// With a PostgreSQL server in PGHOST (PGPORT, PGUSER; a folder is its Unix socket), the layer's
// same operations on ledgers kept there, each as a ratio to the SQLite figure of this run (goal: at
// most 3 each):
//   postgres_open_ratio, postgres_scroll_ratio, postgres_append_ratio, postgres_prior_ratio,
//   postgres_lookup_scroll_ratio, postgres_post_ratio
// Appends and posts are compared as durable on both: SQLite with synchronous=FULL, the server with
// its default settings (fsync, synchronous_commit, full_page_writes on), both printed beside them;
// `scripts/test-server start FOLDER durable` starts such a server. Once the ledgers are loaded, and
// again before the posts, both engines write out what the writes before left pending (a
// checkpoint), so that neither is timed while it still flushes a million loaded rows behind.
// Timings on stderr explain each ratio. `bench/tables/ratios` runs it five times against a durable
// server of its own and prints each ratio's median and spread, with the load before each run.

#include "Ledger.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int Posts = 1000;

// Rows stepped through by each walk (scroll, prior, lookups), the same on both sides.
constexpr int Steps = 100000;

constexpr int Repeats = 5;

void require(bool ok, const db::Table &table, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(table.lastError().message));
    std::exit(1);
}

// The median of `Repeats` runs of `work`, in seconds.
double timed(const std::function<void()> &work)
{
    QList<double> runs;
    for (int i = 0; i < Repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        runs << timer.nsecsElapsed() / 1e9;
    }
    std::sort(runs.begin(), runs.end());
    return runs.at(Repeats / 2);
}

void openLedger(db::Table &table, const Ledger &ledger, const QString &name = QStringLiteral("Movimientos.DB"))
{
    table.setDatabase(ledger.shared());
    table.setTableName(name);
    require(table.open(), table, "open");
}

double openFirstLastLocate(const Ledger &ledger)
{
    return timed([&] {
        db::Table table;
        openLedger(table, ledger);
        require(table.first() && table.last(), table, "first/last");
        require(table.locate(QStringLiteral("NroOp"), {ledger.rows() / 2}), table, "locate");
    });
}

double layerScroll(const Ledger &ledger, int steps)
{
    db::Table table;
    openLedger(table, ledger);
    return timed([&] {
        require(table.first(), table, "first");
        for (int i = 0; i < steps; ++i)
            table.next();
    });
}

double rawScroll(const Ledger &ledger, int steps)
{
    sqlite3 *connection = ledger.database().handle();
    return timed([&] {
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(connection, "SELECT * FROM \"Movimientos\" ORDER BY \"NroOp\"", -1, &rows, nullptr);
        volatile qint64 sink = 0; // keeps the reads from being optimised away
        for (int i = 0; i <= steps && sqlite3_step(rows) == SQLITE_ROW; ++i)
            for (int c = 0; c < sqlite3_column_count(rows); ++c)
                sink = sink + (sqlite3_column_type(rows, c) == SQLITE_TEXT ? sqlite3_column_bytes(rows, c)
                                                                           : sqlite3_column_int64(rows, c));
        sqlite3_finalize(rows);
    });
}

// `steps` rows of `sql` stepped through, every column read; the median time in seconds.
double rawLoop(const Ledger &ledger, const char *sql, int steps)
{
    sqlite3 *connection = ledger.database().handle();
    return timed([&] {
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(connection, sql, -1, &rows, nullptr);
        volatile qint64 sink = 0; // keeps the reads from being optimised away
        for (int i = 0; i <= steps && sqlite3_step(rows) == SQLITE_ROW; ++i)
            for (int c = 0; c < sqlite3_column_count(rows); ++c)
                sink = sink + (sqlite3_column_type(rows, c) == SQLITE_TEXT ? sqlite3_column_bytes(rows, c)
                                                                           : sqlite3_column_int64(rows, c));
        sqlite3_finalize(rows);
    });
}

double layerPrior(const Ledger &ledger, int steps)
{
    db::Table table;
    openLedger(table, ledger);
    return timed([&] {
        require(table.locate(QStringLiteral("NroOp"), {ledger.rows() / 2}), table, "locate");
        for (int i = 0; i < steps; ++i)
            table.prior();
    });
}

double layerLookupScroll(const Ledger &ledger, int steps)
{
    db::Table edificios, cuentas, table;
    openLedger(edificios, ledger, QStringLiteral("Edificios.DB"));
    openLedger(cuentas, ledger, QStringLiteral("Cuentas.DB"));
    table.setDatabase(ledger.shared());
    table.setTableName(QStringLiteral("Movimientos.DB"));
    db::Field *edificio = table.addLookupField(QStringLiteral("NombreEdificio"), db::FieldType::String, 40,
                                               QStringLiteral("Edificio"), &edificios, QStringLiteral("COD"), QStringLiteral("NOMBRE"));
    db::Field *cuenta = table.addLookupField(QStringLiteral("NombreCuenta"), db::FieldType::String, 40,
                                             QStringLiteral("Cuenta"), &cuentas, QStringLiteral("COD"), QStringLiteral("NOMBRE"));
    require(table.open(), table, "open");
    return timed([&] {
        require(table.first(), table, "first");
        qsizetype sink = 0;
        for (int i = 0; i < steps; ++i) {
            table.next();
            sink += edificio->asString().size() + cuenta->asString().size();
        }
        if (sink == 0)
            std::exit(1);
    });
}

double layerPost(const Ledger &ledger, int posts)
{
    db::Table table;
    openLedger(table, ledger);
    db::Field *detalle = table.fieldByName(QStringLiteral("Detalle"));
    int n = 0;
    return timed([&] {
        require(table.first(), table, "first");
        for (int i = 0; i < posts; ++i) {
            require(table.edit() && detalle->setValue(QStringLiteral("Corregido %1").arg(++n)) && table.post(), table, "post");
            table.next();
        }
    });
}

double rawPost(const Ledger &ledger, int posts)
{
    sqlite3 *connection = ledger.database().handle();
    int n = 0;
    return timed([&] {
        sqlite3_stmt *update = nullptr;
        sqlite3_prepare_v2(connection, "UPDATE \"Movimientos\" SET \"Detalle\" = ? WHERE rowid = ?", -1, &update, nullptr);
        for (int i = 1; i <= posts; ++i) {
            const QByteArray text = QStringLiteral("Directo %1").arg(++n).toUtf8();
            sqlite3_bind_text(update, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(update, 2, 1000 + i);
            if (sqlite3_step(update) != SQLITE_DONE)
                std::exit(1);
            sqlite3_reset(update);
        }
        sqlite3_finalize(update);
    });
}

double layerAppend(const Ledger &ledger, int count)
{
    if (!ledger.database().createTable(Ledger::layout(QStringLiteral("Altas"))))
        std::exit(1);
    db::Table table;
    openLedger(table, ledger, QStringLiteral("Altas.DB"));
    QList<db::Field *> f;
    for (const char *name : {"NroOp", "Edificio", "Cuenta", "Fecha", "Detalle", "Debe", "Haber", "Subcuenta"})
        f << table.fieldByName(QString::fromLatin1(name));
    QElapsedTimer timer;
    timer.start();
    db::Transaction scope(ledger.database());
    scope.sendNewRowsAhead();
    for (int n = 1; n <= count; ++n) {
        require(table.append(), table, "append");
        f[0]->setValue(n);
        f[1]->setValue(1 + n % 120);
        f[2]->setValue(n % 3);
        f[3]->setValue(QDate(2010 + n % 15, 1 + n % 12, 1 + n % 28));
        f[4]->setValue(QStringLiteral("Expensas del periodo %1").arg(n % 1000));
        f[5]->setValue((n % 997) * 1.25);
        f[6]->setValue(0.0);
        f[7]->setValue(n % 40);
        require(table.post(), table, "post");
    }
    if (!scope.commit())
        std::exit(1);
    return timer.nsecsElapsed() / 1e9;
}

double rawAppend(const Ledger &ledger, int count)
{
    if (!ledger.database().createTable(Ledger::layout(QStringLiteral("AltasRaw"))))
        std::exit(1);
    return ledger.rawInsert(QStringLiteral("AltasRaw"), 1, count);
}

double statusMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double scrollPeakMegabytes(const Ledger &ledger)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // restarts the peak from what is resident now
    clear.close();
    db::Table table;
    openLedger(table, ledger);
    int rows = 0;
    for (require(table.first(), table, "first"); !table.eof(); table.next())
        ++rows;
    std::fprintf(stderr, "scrolled %d rows\n", rows);
    return statusMegabytes("VmHWM:");
}

// The layer's own times on one engine, in seconds.
struct LayerTimes {
    double open, scroll, append, prior, lookup, post;
};

// The layer's operations over the two ledgers of one engine, in the order the figures are
// printed; the big ledger gets its lookup tables and its edits.
LayerTimes layerTimes(const Ledger &big, const Ledger &small)
{
    LayerTimes t{};
    big.checkpoint();
    small.checkpoint();
    t.open = openFirstLastLocate(big);
    t.scroll = layerScroll(big, Steps);
    t.append = layerAppend(small, 100000);
    t.prior = layerPrior(big, Steps);
    big.addLookupTables();
    t.lookup = layerLookupScroll(big, Steps);
    big.checkpoint();
    t.post = layerPost(big, Posts);
    return t;
}

// An empty database on the server of PGHOST, dropped when this ends.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &name)
    {
        m_address.host = qEnvironmentVariable("PGHOST");
        m_address.port = qEnvironmentVariableIntValue("PGPORT") ? qEnvironmentVariableIntValue("PGPORT") : 5432;
        m_address.user = qEnvironmentVariable("PGUSER");
        m_address.database = QStringLiteral("%1_%2").arg(name).arg(QCoreApplication::applicationPid());
        if (!maintenance("CREATE DATABASE " + m_address.database.toUtf8() + " TEMPLATE template0"))
            std::exit(1);
    }
    ~ScratchDatabase() { maintenance("DROP DATABASE IF EXISTS " + m_address.database.toUtf8() + " WITH (FORCE)"); }
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    const db::ServerAddress &address() const { return m_address; }

private:
    static bool maintenance(const QByteArray &sql)
    {
        PGconn *connection = PQconnectdb("dbname=postgres");
        PGresult *result = PQexec(connection, sql.constData());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            std::fprintf(stderr, "%s", PQerrorMessage(connection));
        PQclear(result);
        PQfinish(connection);
        return ok;
    }

    db::ServerAddress m_address;
};

// The settings that decide whether a commit is on the disk when it returns.
QString serverDurability()
{
    QStringList settings;
    PGconn *connection = PQconnectdb("dbname=postgres");
    for (const char *name : {"fsync", "synchronous_commit", "full_page_writes"}) {
        PGresult *result = PQexec(connection, QByteArray("SHOW ").append(name).constData());
        settings << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                 PQresultStatus(result) == PGRES_TUPLES_OK ? QLatin1String(PQgetvalue(result, 0, 0))
                                                                                           : QLatin1String("?"));
        PQclear(result);
    }
    PQfinish(connection);
    return settings.join(u' ');
}

QString sqliteDurability(const Ledger &ledger)
{
    sqlite3_stmt *pragma = nullptr;
    sqlite3_prepare_v2(ledger.database().handle(), "PRAGMA synchronous", -1, &pragma, nullptr);
    const int level = sqlite3_step(pragma) == SQLITE_ROW ? sqlite3_column_int(pragma, 0) : -1;
    sqlite3_finalize(pragma);
    static const char *const names[] = {"OFF", "NORMAL", "FULL", "EXTRA"};
    return QStringLiteral("synchronous=%1").arg(QLatin1String(level >= 0 && level <= 3 ? names[level] : "?"));
}

void serverFigures(const LayerTimes &file, const QString &fileDurability)
{
    if (qEnvironmentVariableIsEmpty("PGHOST")) {
        std::fprintf(stderr, "no PGHOST: no figures on a server\n");
        return;
    }
    std::fprintf(stderr, "building the ledgers on the server...\n");
    const ScratchDatabase bigDatabase(QStringLiteral("quor_bench_big")), smallDatabase(QStringLiteral("quor_bench_small"));
    const LayerTimes server = [&] {
        const Ledger big(1000000, bigDatabase.address());
        const Ledger small(1000, smallDatabase.address());
        return layerTimes(big, small);
    }();
    const std::pair<const char *, double LayerTimes::*> figures[] = {
        {"open", &LayerTimes::open},     {"scroll", &LayerTimes::scroll},        {"append", &LayerTimes::append},
        {"prior", &LayerTimes::prior},   {"lookup_scroll", &LayerTimes::lookup}, {"post", &LayerTimes::post},
    };
    const QString durability = serverDurability();
    for (const auto &[name, time] : figures) {
        const bool writes = time == &LayerTimes::append || time == &LayerTimes::post;
        std::fprintf(stderr, "%s: server %.6f s%s, SQLite %.6f s%s\n", name, server.*time,
                     writes ? qPrintable(QStringLiteral(" (%1)").arg(durability)) : "", file.*time,
                     writes ? qPrintable(QStringLiteral(" (%1)").arg(fileDurability)) : "");
        std::printf("postgres_%s_ratio: %.2f\n", name, server.*time / file.*time);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fprintf(stderr, "building the ledgers...\n");
    const Ledger big(1000000);
    const Ledger small(1000);
    const LayerTimes file = layerTimes(big, small);

    const double openSmall = openFirstLastLocate(small);
    std::fprintf(stderr, "open+first+last+locate: %.6f s at 1M, %.6f s at 1k\n", file.open, openSmall);
    std::printf("open_ratio: %.2f\n", file.open / openSmall);

    const double scrollRaw = rawScroll(big, Steps);
    std::fprintf(stderr, "%d rows: layer %.6f s, raw %.6f s\n", Steps, file.scroll, scrollRaw);
    std::printf("scroll_ratio: %.2f\n", file.scroll / scrollRaw);

    const double appendRaw = rawAppend(small, 100000);
    std::fprintf(stderr, "100,000 appends: layer %.3f s, raw %.3f s\n", file.append, appendRaw);
    std::printf("append_ratio: %.2f\n", file.append / appendRaw);

    std::printf("scroll_rss_mb: %.1f\n", scrollPeakMegabytes(big));

    const QByteArray priorSql = QStringLiteral("SELECT * FROM \"Movimientos\" WHERE \"NroOp\" < %1 ORDER BY \"NroOp\" DESC")
                                    .arg(big.rows() / 2).toUtf8();
    const double priorRaw = rawLoop(big, priorSql.constData(), Steps);
    std::fprintf(stderr, "%d rows backwards from the middle: layer %.6f s, raw %.6f s\n", Steps, file.prior, priorRaw);
    std::printf("prior_ratio: %.2f\n", file.prior / priorRaw);

    const double lookupRaw = rawLoop(big,
                                     "SELECT m.*, e.\"NOMBRE\", c.\"NOMBRE\" FROM \"Movimientos\" m"
                                     " LEFT JOIN \"Edificios\" e ON e.\"COD\" = m.\"Edificio\""
                                     " LEFT JOIN \"Cuentas\" c ON c.\"COD\" = m.\"Cuenta\" ORDER BY m.\"NroOp\"",
                                     Steps);
    std::fprintf(stderr, "%d rows with two lookups: layer %.6f s, raw join %.6f s\n", Steps, file.lookup, lookupRaw);
    std::printf("lookup_scroll_ratio: %.2f\n", file.lookup / lookupRaw);

    const double postRaw = rawPost(big, Posts);
    std::fprintf(stderr, "%d posts (%s journal): layer %.4f s, raw %.4f s\n", Posts, qPrintable(big.database().journalMode()), file.post, postRaw);
    std::printf("post_ratio: %.2f\n", file.post / postRaw);

    serverFigures(file, sqliteDurability(big));
    std::fflush(stdout);
    return 0;
}
