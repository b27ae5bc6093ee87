// Another program on a data folder, as the multi-process tests need it. Every command prints
// "ok" on its last line when it did all it was asked, or the error it met, and exits 0 / 1.
//   number <folder> <count> <tag>   numbers <count> rows of "Numeros" ("last number plus one"),
//                                   each in its own scope
//   browse <folder> <ms>            runs a long query over "Numeros" and moves through the table
//                                   (first, last, backwards) until <ms> have passed
//   batch <folder> <rows>           one scope of <rows> rows into "Lote", slowly, then commits
//   add <folder> <cod> <amount>     adds <amount> to SALDO of the row <cod> of "Cuentas"
//   adds <folder> <times> <ms>      adds 1 to SALDO of the row 1 of "Cuentas" <times> times,
//                                   waiting <ms> between edit and post; prints "done <n>", the
//                                   posts that succeeded (the others found the row changed)
//   hold <folder> <ms>              holds the write lock for <ms>, after printing "held"

#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/Field.h"
#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"

#include <QElapsedTimer>
#include <QThread>


#include <cstdio>

namespace {

int done(bool ok, const db::Error &error = {})
{
    std::printf("%s\n", ok ? "ok" : qPrintable(error.message));
    std::fflush(stdout);
    return ok ? 0 : 1;
}

bool openTable(db::Table &table, const std::shared_ptr<db::Database> &database, const char *name)
{
    table.setDatabase(database);
    table.setTableName(QString::fromLatin1(name));
    return table.open();
}

int number(const std::shared_ptr<db::Database> &database, int count, const QString &tag)
{
    db::Table numeros;
    if (!openTable(numeros, database, "Numeros"))
        return done(false, numeros.lastError());
    for (int i = 0; i < count; ++i) {
        db::Transaction scope(*database);
        const qint64 next = numeros.maximum(QStringLiteral("NRO")).toLongLong() + 1;
        const bool written = numeros.append() && numeros.fieldByName(QStringLiteral("NRO"))->setValue(next)
            && numeros.fieldByName(QStringLiteral("TAG"))->setValue(tag) && numeros.post();
        if (!written) {
            numeros.cancel();
            return done(false, numeros.lastError());
        }
        if (!scope.commit())
            return done(false, scope.error());
    }
    return done(true);
}

int browse(const std::shared_ptr<db::Database> &database, int milliseconds)
{
    db::Table numeros;
    if (!openTable(numeros, database, "Numeros"))
        return done(false, numeros.lastError());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        db::Query sorted(database);
        sorted.setSql(QStringLiteral("SELECT TAG, NRO FROM Numeros ORDER BY TAG DESC, NRO"));
        if (!sorted.open())
            return done(false, sorted.lastError());
        for (int steps = 0; !sorted.eof() && steps < 3000; ++steps)
            sorted.next();
        if (!numeros.last() || !numeros.refresh())
            return done(false, numeros.lastError());
        for (int steps = 0; !numeros.bof() && steps < 600; ++steps)
            if (!numeros.prior())
                return done(false, numeros.lastError());
    }
    return done(true);
}

int batch(const std::shared_ptr<db::Database> &database, int rows)
{
    db::Table lote;
    if (!openTable(lote, database, "Lote"))
        return done(false, lote.lastError());
    db::Transaction scope(*database);
    for (int i = 1; i <= rows; ++i) {
        if (!lote.append() || !lote.fieldByName(QStringLiteral("NRO"))->setValue(i) || !lote.post())
            return done(false, lote.lastError());
        QThread::usleep(100);
    }
    if (!scope.commit())
        return done(false, scope.error());
    return done(true);
}

int add(const std::shared_ptr<db::Database> &database, int cod, double amount)
{
    db::Table cuentas;
    if (!openTable(cuentas, database, "Cuentas") || !cuentas.findKey({cod}) || !cuentas.edit())
        return done(false, cuentas.lastError());
    db::Field *saldo = cuentas.fieldByName(QStringLiteral("SALDO"));
    if (!saldo->setValue(saldo->asFloat() + amount) || !cuentas.post())
        return done(false, cuentas.lastError());
    return done(true);
}

int adds(const std::shared_ptr<db::Database> &database, int times, int milliseconds)
{
    db::Table cuentas;
    if (!openTable(cuentas, database, "Cuentas"))
        return done(false, cuentas.lastError());
    db::Field *saldo = cuentas.fieldByName(QStringLiteral("SALDO"));
    int posted = 0;
    for (int i = 0; i < times; ++i) {
        if (!cuentas.refresh() || !cuentas.findKey({1}) || !cuentas.edit())
            return done(false, cuentas.lastError());
        QThread::msleep(milliseconds);
        if (!saldo->setValue(saldo->asFloat() + 1))
            return done(false, cuentas.lastError());
        if (cuentas.post()) {
            ++posted;
        } else if (cuentas.lastError().kind == db::ErrorKind::RowChanged) {
            cuentas.cancel();
        } else {
            return done(false, cuentas.lastError());
        }
    }
    std::printf("done %d\n", posted);
    return done(true);
}

int hold(const std::shared_ptr<db::Database> &database, int milliseconds)
{
    db::Transaction scope(*database);
    if (!scope.isActive())
        return done(false, scope.error());
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(milliseconds);
    return done(true);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const QString command = QString::fromUtf8(argv[1]);
    TestEngine::install();
    db::Error error;
    const std::shared_ptr<db::Database> database = db::Database::open(QString::fromUtf8(argv[2]), &error);
    if (!database)
        return done(false, error);
    // Many writers queue for the lock here: let none give up while the others take their turns.
    database->setBusyTimeout(60000);
    const int n = QString::fromUtf8(argv[3]).toInt();
    if (command == QLatin1String("number") && argc == 5)
        return number(database, n, QString::fromUtf8(argv[4]));
    if (command == QLatin1String("browse"))
        return browse(database, n);
    if (command == QLatin1String("batch"))
        return batch(database, n);
    if (command == QLatin1String("add") && argc == 5)
        return add(database, n, QString::fromUtf8(argv[4]).toDouble());
    if (command == QLatin1String("adds") && argc == 5)
        return adds(database, n, QString::fromUtf8(argv[4]).toInt());
    if (command == QLatin1String("hold"))
        return hold(database, n);
    return 2;
}
