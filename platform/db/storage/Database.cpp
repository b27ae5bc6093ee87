#include "platform/db/storage/Database.h"

#include "platform/db/storage/DatabasePrivate.h"
#include "platform/db/storage/LayoutStore.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/ServerAddress.h"
#include "platform/db/storage/SqliteConnection.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/StoredValueNotice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>
#include <sys/vfs.h>

#include <atomic>
#include <memory>

namespace db {


namespace {

// One connection per folder and process, so that every object on a folder shares its transaction.
QHash<QString, std::weak_ptr<Database>> &openDatabases()
{
    static QHash<QString, std::weak_ptr<Database>> databases;
    return databases;
}

QString folderKey(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Every wait of a connection ends by a deadline while this lives.
class WaitsLimited
{
public:
    WaitsLimited(Connection &connection, const QDeadlineTimer &until)
        : m_connection(connection)
    {
        connection.limitWaits(until);
    }
    ~WaitsLimited() { m_connection.limitWaits(QDeadlineTimer(QDeadlineTimer::Forever)); }
    WaitsLimited(const WaitsLimited &) = delete;
    WaitsLimited &operator=(const WaitsLimited &) = delete;

private:
    Connection &m_connection;
};


} // namespace

Database::Database(const QString &folder)
    : d(std::make_unique<Private>())
{
    d->folder = folder;
}

Database::~Database()
{
    d->keptStatements.clear(); // before the connection they were prepared on
}


std::shared_ptr<Database> Database::open(const QString &folder, Error *error)
{
    const QString key = folderKey(folder);
    if (std::shared_ptr<Database> existing = openDatabases().value(key).lock())
        return existing;
    if (!QFileInfo(key).isDir()) {
        if (error)
            *error = makeError(ErrorKind::Io, QStringLiteral("No existe la carpeta de datos \"%1\".")
                                                  .arg(QDir::toNativeSeparators(key)));
        return nullptr;
    }
    std::shared_ptr<Database> database(new Database(key));
    Error setupError;
    if (const std::optional<ServerAddress> server = serverFor(key)) {
        database->d->connection = PostgresConnection::open(*server, error);
        if (!database->d->connection)
            return nullptr;
    } else if (!database->connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)) {
        return nullptr;
    } else if (!database->chooseJournal(&setupError)) {
        if (error)
            *error = setupError;
        return nullptr;
    }
    if (!LayoutStore::prepare(*database, &setupError)) {
        if (error)
            *error = setupError;
        return nullptr;
    }
    openDatabases().insert(key, database);
    return database;
}

bool Database::connect(int flags, Error *error)
{
    d->connection = SqliteConnection::open(filePath(), !(flags & SQLITE_OPEN_READWRITE), error);
    return d->connection != nullptr;
}

bool Database::chooseJournal(Error *error)
{
    struct statfs info {};
    const QByteArray folderPath = d->folder.toUtf8();
    const bool network = statfs(folderPath.constData(), &info) == 0 && isNetworkFileSystem(qint64(info.f_type));
    return static_cast<SqliteConnection &>(*d->connection).chooseJournal(network, error);
}

bool Database::isNetworkFileSystem(qint64 fileSystemType)
{
    // statfs magic numbers of the file systems that reach another computer.
    static const QList<qint64> network = {
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x01021997, // 9P (v9fs)
        0x00C36400, // Ceph
        0x5346414F, // AFS
        0x6B414653, // kAFS
        0x73757245, // Coda
        0x564C,     // NCP (NetWare)
        0x65735546, // FUSE (sshfs and other remote mounts)
        0x47504653, // GPFS
        0x0BD00BD0, // Lustre
    };
    return network.contains(fileSystemType);
}

bool Database::reachedOverNetwork() const
{
    return d->connection->reachedOverNetwork();
}

QString Database::journalMode() const
{
    return d->connection->journalMode();
}

QString Database::journalDescription() const
{
    return d->connection->journalDescription();
}

void Database::setBusyTimeout(int milliseconds)
{
    d->connection->setBusyTimeout(milliseconds);
}

std::unique_ptr<Database> Database::openReader(Error *error) const
{
    std::unique_ptr<Database> reader(new Database(d->folder));
    if (!reader->connect(SQLITE_OPEN_READONLY, error))
        return nullptr;
    static_cast<SqliteConnection &>(*reader->d->connection).setJournalMode(journalMode() == QLatin1String("WAL"));
    return reader;
}

QString Database::folder() const
{
    return d->folder;
}

QString Database::filePath() const
{
    return QDir(d->folder).filePath(QString::fromLatin1(FileName));
}

sqlite3 *Database::handle() const
{
    const auto *file = dynamic_cast<const SqliteConnection *>(d->connection.get());
    return file ? file->handle() : nullptr;
}



QString Database::tableNameOf(const QString &fileName)
{
    QString name = fileName.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    name = name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString Database::quoted(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString Database::quotedList(const QStringList &names, const QString &suffix)
{
    QStringList parts;
    for (const QString &name : names)
        parts << quoted(name) + suffix;
    return parts.join(QStringLiteral(", "));
}

void Database::checkLayouts() const
{
    qint64 external = 0;
    const std::optional<QByteArray> mark = d->connection->layoutMark(LayoutStore::tableName(), &external);
    noteExternalVersion(external);
    if (!mark || mark != d->known.mark)
        d->known = {mark, std::nullopt, {}};
}

std::optional<TableLayout> Database::keptLayout(const QString &fileName) const
{
    if (!d->known.mark || !d->known.names)
        return std::nullopt;
    const QString wanted = tableNameOf(fileName);
    for (const QString &name : std::as_const(*d->known.names))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            const auto known = d->known.layouts.constFind(name);
            return known != d->known.layouts.cend() ? std::optional<TableLayout>(*known) : std::nullopt;
        }
    return std::nullopt;
}

bool Database::readConfirmingLayouts(const std::function<bool()> &read, std::optional<bool> *changed) const
{
    const std::optional<QByteArray> before = d->known.mark;
    std::optional<QByteArray> mark;
    // Another program's commit is noted before the rows come, so that they count as read after it.
    const bool ok = d->connection->readAlongLayoutMark(LayoutStore::tableName(), read, [&](const QByteArray &answer, qint64 version) {
        mark = answer;
        noteExternalVersion(version);
    });
    // A new connection made meanwhile forgot what was kept (reconnect()): the mark it answered
    // with is not compared with the old one's.
    if (!mark || !before || d->known.mark != before)
        *changed = std::nullopt;
    else
        *changed = mark != before;
    if (*changed != false)
        d->known = {mark, std::nullopt, {}};
    return ok;
}

QStringList Database::tableNames() const
{
    checkLayouts();
    d->namesFailure = Error();
    if (d->known.names)
        return *d->known.names;
    Error failure;
    QStringList names = d->connection->tableNames(&failure);
    // Opening a table asks for the names first: a connection lost since the last operation is
    // made again here rather than taken for a folder without tables.
    if (failure.isError() && d->connection->isLost() && const_cast<Database *>(this)->reconnect(nullptr))
        names = d->connection->tableNames(&failure);
    d->namesFailure = failure;
    names.removeIf([](const QString &name) { return LayoutStore::isInternal(name); });
    if (d->known.mark && !failure.isError())
        d->known.names = names;
    return names;
}

QString Database::findTable(const QString &fileName) const
{
    const QString wanted = tableNameOf(fileName);
    for (const QString &name : tableNames())
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

bool Database::tableExists(const QString &fileName) const
{
    return !findTable(fileName).isEmpty();
}

bool Database::hasField(const QString &fileName, const QString &fieldName) const
{
    const std::optional<TableLayout> found = layout(fileName);
    return found && found->field(fieldName);
}

bool Database::createTable(const TableLayout &layout, Error *error)
{
    if (tableExists(layout.name))
        return true;
    if (!d->namesWereRead(error))
        return false;
    return atomically([&](Error *e) { return LayoutStore::create(*this, layout, e); }, error);
}

bool Database::updateIndexes(const TableLayout &layout, Error *error)
{
    const QString name = findTable(layout.name);
    if (name.isEmpty())
        return d->namesWereRead(error) && createTable(layout, error);
    if (!LayoutStore::indexesDiffer(*this, name, layout))
        return true;
    // Another program may have built them while this one waited for the lock.
    return atomically([&](Error *e) { return LayoutStore::updateIndexes(*this, name, layout, e); }, error);
}

bool Database::updateDeclarations(const TableLayout &layout, Error *error)
{
    const QString name = findTable(layout.name);
    if (name.isEmpty())
        return d->namesWereRead(error);
    if (!LayoutStore::declarationsDiffer(*this, name, layout))
        return true;
    return atomically([&](Error *e) { return LayoutStore::updateDeclarations(*this, name, layout, e); }, error);
}

bool Database::addFields(const TableLayout &layout, Error *error)
{
    const QString name = findTable(layout.name);
    if (name.isEmpty())
        return d->namesWereRead(error) && createTable(layout, error);
    if (!LayoutStore::fieldsMissing(*this, name, layout))
        return true;
    return atomically([&](Error *e) { return LayoutStore::addFields(*this, name, layout, e); }, error);
}

bool Database::dropTable(const QString &fileName, Error *error)
{
    const QString name = findTable(fileName);
    if (name.isEmpty())
        return d->namesWereRead(error);
    return atomically([&](Error *e) { return LayoutStore::drop(*this, name, e); }, error);
}

std::optional<TableLayout> Database::layout(const QString &fileName, Error *error) const
{
    const QString name = findTable(fileName);
    if (name.isEmpty()) {
        if (d->namesWereRead(error) && error)
            *error = missingTableError(tableNameOf(fileName));
        return std::nullopt;
    }
    if (const auto known = d->known.layouts.constFind(name); known != d->known.layouts.cend())
        return *known;
    const TableLayout read = LayoutStore::read(const_cast<Database &>(*this), name);
    if (d->known.mark && !read.fields.isEmpty()) // no fields: its columns could not be read
        d->known.layouts.insert(name, read);
    return read;
}

bool Database::execute(const QString &sql, const QVariantList &values, Error *error, int *changedRows)
{
    return run(nullptr, sql, values, error, changedRows);
}

bool Database::execute(const WrittenColumns &written, const QString &sql, const QVariantList &values, Error *error,
                       int *changedRows)
{
    return run(&written, sql, values, error, changedRows);
}

bool Database::run(const WrittenColumns *written, const QString &sql, const QVariantList &values, Error *error,
                   int *changedRows)
{
    Statement statement(*this, sql);
    if (statement.isValid() && (!written || statement.setWrittenColumns(*written)) && statement.bind(values)
        && statement.exec()) {
        if (changedRows)
            *changedRows = statement.changedRows();
        return true;
    }
    if (error)
        *error = statement.error();
    return false;
}

namespace {

// The first column of `statement`'s row as the program reads it: a table's column read as it is
// stored passes the one reading of a stored value (storedValue), anything the statement works out
// StoredValueNotice::computed.
QVariant firstValue(Database &database, const Statement &statement)
{
    const QVariant value = statement.value(0);
    const std::optional<ColumnOrigin> origin = statement.columnOrigin(0);
    if (!origin)
        return StoredValueNotice::computed(value, statement.columnName(0));
    const std::optional<TableLayout> layout = database.layout(origin->table);
    if (!layout || !layout->field(origin->column))
        return value;
    return StoredColumn(*layout, origin->column).read(value, [&] { return rowHolding(database, *layout, origin->column, value); });
}

} // namespace

std::optional<QVariant> Database::scalar(const QString &sql, const QVariantList &values, Error *error)
{
    Statement statement(*this, sql);
    if (statement.isValid() && statement.bind(values)) {
        if (statement.next())
            return firstValue(*this, statement);
        if (!statement.error().isError())
            return QVariant();
    }
    if (error)
        *error = statement.error();
    return std::nullopt;
}

qint64 Database::lastInsertRowId() const
{
    return d->connection->lastInsertRowId();
}

bool Database::inTransaction() const
{
    return d->scopeDepth > 0 || d->connection->inTransaction();
}

quint64 Database::scopeNumber() const
{
    return d->scopeNumber;
}

bool Database::newRowsGoAhead() const
{
    return d->rowsAhead && d->scopeDepth > 0;
}

void Database::sendNewRowsAhead(bool send)
{
    if (d->scopeDepth > 0)
        d->rowsAhead = send;
}

bool Database::atomically(const std::function<bool(Error *)> &work, Error *error, Writes writes)
{
    if (!inTransaction())
        d->connection->noticeLoss();
    if (!reconnect(error) || !writable(error))
        return false;
    const bool nested = inTransaction();
    if (!nested)
        askAboutLostCommit();
    // An injected failure after the work must find the work undone, so a test's unit keeps its savepoint.
    const bool ownSavepoint = nested
        && !(writes == Writes::OneWrite && d->connection->failedStatementUndoesItself() && !d->failureHook);
    const QString savepoint = ownSavepoint ? QStringLiteral("unit%1").arg(d->savepoints + 1) : QString();
    Error failure;
    if (nested ? ownSavepoint && !execute(QStringLiteral("SAVEPOINT ") + savepoint, {}, &failure)
               : !d->connection->beginWritingWithNextStatement(&failure)) {
        if (error)
            *error = failure;
        return false;
    }
    ++d->savepoints;
    // A unit inside another leaves what the outer one wrote known: a later write must not take
    // itself for the transaction's only one.
    if (!nested) {
        d->unitWrote = false;
        d->commitUnknown = false;
    }
    d->connection->setInsideUnit(true);
    // Undoes the unit; also when `work` throws, so that no transaction is left open behind it.
    auto undo = [&] {
        if (ownSavepoint) {
            execute(QStringLiteral("ROLLBACK TO ") + savepoint);
            execute(QStringLiteral("RELEASE ") + savepoint);
        } else if (!nested) {
            if (d->connection->inTransaction())
                execute(QStringLiteral("ROLLBACK"));
            d->broken = false; // what broke was this unit alone
        }
        noteChange();
    };
    // What follows the work (its commit or its undoing) is no longer inside the unit.
    auto leave = [&] { d->connection->setInsideUnit(--d->savepoints > 0); };
    bool ok = false;
    try {
        ok = work(&failure);
    } catch (...) {
        leave();
        undo();
        throw;
    }
    leave();
    // A connection lost inside the unit took its writes with it: nothing of it may be committed.
    if (ok && d->broken) {
        ok = false;
        failure = d->brokenError;
    }
    // A unit the engine ended under its work (a lost connection, a full disk) says so, and that
    // nothing of it is stored, rather than only what its last statement met.
    if (!ok && !nested && d->broken)
        failure = d->brokenError;
    if (ok && !nested)
        ok = commitWriting(&failure);
    if (!ok) {
        undo();
        if (error)
            *error = failure;
        return false;
    }
    if (ownSavepoint)
        execute(QStringLiteral("RELEASE ") + savepoint);
    return true;
}

bool Database::beginScope(Error *error)
{
    if (d->scopeDepth > 0) {
        ++d->scopeDepth;
        return writable(error);
    }
    d->doomed = false;
    d->broken = false;
    d->rowsAhead = false;
    ++d->scopeNumber;
    Error failure;
    const bool begun = beginWriting(&failure);
    ++d->scopeDepth; // counted after BEGIN, which is itself a write
    if (begun)
        return true;
    d->broken = true;
    d->brokenError = failure;
    d->brokenError.message = QStringLiteral("La operación no pudo comenzar; no se guardó ningún cambio. %1").arg(failure.message);
    if (error)
        *error = d->brokenError;
    return false;
}

bool Database::writable(Error *error)
{
    if (d->transactionOpen() && !d->broken && !d->connection->inTransaction())
        checkScopeAlive(makeError(ErrorKind::Io, QStringLiteral("La transacción se interrumpió.")));
    if (!d->broken)
        return true;
    if (error)
        *error = d->brokenError;
    return false;
}

void Database::checkScopeAlive(const Error &cause)
{
    if (!d->transactionOpen() || d->broken || d->connection->inTransaction())
        return;
    d->broken = true;
    d->brokenError = cause;
    d->brokenError.message = QStringLiteral("La operación se interrumpió; no se guardó ningún cambio. %1").arg(cause.message);
    noteChange();
}

bool Database::endScope(bool commit, Error *error)
{
    Q_ASSERT(d->scopeDepth > 0);
    writable(nullptr); // notes a scope the engine ended since the last write, while it still counts
    --d->scopeDepth;
    if (d->broken) {
        if (error)
            *error = d->brokenError;
        if (d->scopeDepth > 0)
            return false;
        d->broken = false;
        if (d->connection->inTransaction())
            execute(QStringLiteral("ROLLBACK"));
        d->doomed = false;
        noteChange();
        emit rolledBack();
        return false;
    }
    if (!commit)
        d->doomed = true;
    const Error doomed = makeError(ErrorKind::InvalidOperation,
                                   QStringLiteral("La operación no se completó; no se guardó ningún cambio."));
    if (d->scopeDepth > 0) {
        if (commit && d->doomed && error)
            *error = doomed;
        return !(commit && d->doomed);
    }
    if (commit && d->doomed) {
        if (error)
            *error = doomed;
        commit = false;
    }
    bool ok = commit && commitWriting(error);
    if (!ok && d->connection->inTransaction())
        execute(QStringLiteral("ROLLBACK"));
    d->doomed = false;
    noteChange();
    if (!ok)
        emit rolledBack();
    return ok;
}

bool Database::lastCommitUnknown() const
{
    return d->commitUnknown;
}

bool Database::lostCommitPending() const
{
    return !d->lostCommitMark.isEmpty();
}

void Database::askAboutLostCommit()
{
    // Asked outside any transaction: one that begins next must not take the question's place.
    if (d->lostCommitMark.isEmpty() || d->transactionOpen() || d->connection->isLost() || d->connection->inTransaction())
        return;
    const Connection::CommitOutcome outcome = d->connection->lostCommitOutcome(d->lostCommitMark);
    if (outcome == Connection::CommitOutcome::Unknown)
        return;
    d->lostCommitMark.clear();
    d->commitUnknown = false;
    emit lostCommitSettled(outcome == Connection::CommitOutcome::Stored);
}

bool Database::loneUnitHasNotWritten() const
{
    return d->scopeDepth == 0 && d->savepoints == 1 && !d->unitWrote;
}

bool Database::reconnect(Error *error)
{
    if (!d->connection->isLost())
        return true;
    // Not from inside a wait of the lost connection's (asking about its lost commit).
    if (ServerWait::refusedInsideWatcher(error))
        return false;
    // A unit outside any scope that has written nothing yet lost nothing with the connection: it
    // begins again on the new one. Any other transaction is broken.
    const bool beginsAgain = loneUnitHasNotWritten();
    if (!beginsAgain)
        checkScopeAlive(makeError(ErrorKind::Io, QStringLiteral("Se perdió la conexión con el servidor de datos.")));
    d->keptStatements.clear();
    d->known = {};
    // While the server is known to be away, one failed attempt answers for every operation until
    // the next is due: a window that reads many tables, or an operation that fails and has every
    // open table read again, does not wait for each of them.
    Error failure = d->unreachable;
    if (!d->reconnection.due() || !d->connection->reconnect(&failure)) {
        if (d->reconnection.due())
            d->reconnection.failed();
        d->unreachable = failure;
        if (error)
            *error = failure;
        tryAgainWhenDue();
        return false;
    }
    d->reconnection.succeeded();
    // Other programs may have written while the connection was away: every cursor reads again.
    d->externalVersion = -1;
    noteChange();
    askAboutLostCommit();
    emit reconnected();
    return !beginsAgain || d->connection->beginWritingWithNextStatement(error);
}

bool Database::serverAway() const
{
    return d->connection->isLost();
}

bool Database::serverKnownAway() const
{
    return d->connection->isLost() && !d->reconnection.due();
}

void Database::tryAgainWhenDue()
{
    // A timer answers only in the connection's own thread.
    if (thread() != QThread::currentThread())
        return;
    if (!d->nextAttempt) {
        d->nextAttempt = new QTimer(this);
        d->nextAttempt->setSingleShot(true);
        QObject::connect(d->nextAttempt, &QTimer::timeout, this, [this] {
            if (!d->connection->isLost() || d->probing)
                return;
            const std::function<bool()> probe = d->connection->answersProbe();
            if (!probe)
                return attemptWhenFree();
            // Nobody waits for this attempt: the server is asked on another thread, so that a
            // network that does not answer holds no window; only a server that answers is
            // connected to here, which then takes a moment.
            d->probing = true;
            auto answers = std::make_shared<std::atomic_bool>(false);
            QThread *asking = QThread::create([probe, answers] { *answers = probe(); });
            QObject::connect(asking, &QThread::finished, asking, &QObject::deleteLater);
            QObject::connect(asking, &QThread::finished, this, [this, answers] {
                d->probing = false;
                if (!d->connection->isLost())
                    return;
                if (*answers)
                    return attemptWhenFree();
                if (d->reconnection.due())
                    d->reconnection.failed();
                tryAgainWhenDue();
            });
            asking->start();
        });
    }
    d->nextAttempt->start(std::max(d->reconnection.remainingMs(), ReconnectionPace::FirstWaitMs));
}

void Database::attemptWhenFree()
{
    // A transaction open on the lost connection ends first: a new one here would break what it
    // still holds (a unit that has written nothing begins again on its own).
    if (d->transactionOpen())
        return tryAgainWhenDue();
    reconnect(nullptr);
}

bool Database::beginWriting(Error *error)
{
    askAboutLostCommit();
    Error failure;
    if (d->connection->beginWriting(&failure)
        || (d->connection->isLost() && !d->connection->gaveUpWaiting() && reconnect(&failure)
            && d->connection->beginWriting(&failure)))
        return true;
    noteFailure(failure);
    if (error)
        *error = failure;
    return false;
}

bool Database::commitWriting(Error *error)
{
    d->commitUnknown = false;
    if (injectedFailure(FailurePoint::Commit, error))
        return false;
    // The commit's answer and, when it is lost, the question of its outcome are one wait for the
    // user: its count goes on from the click, it does not start again at the question.
    const ServerWait wait;
    if (d->connection->commit(error))
        return true;
    return d->connection->isLost() && settleLostCommit(error);
}

bool Database::settleLostCommit(Error *error)
{
    // The server may be restarting: it is waited for a few times, at the reconnection's pace.
    // The whole question keeps to its limit: each new session, each answer and the end of the
    // lost session wait only for what is left of it, whatever the network does (a host that
    // drops every packet keeps a new session waiting up to its connect time-out).
    constexpr int Attempts = 6;
    const ServerWait wait; // the question is one wait, however many it is made of
    const QDeadlineTimer asking(LostCommitQuestionMs);
    const WaitsLimited limited(*d->connection, asking);
    Error unreachable;
    for (int attempt = 0; attempt < Attempts && d->connection->isLost() && !asking.hasExpired(); ++attempt) {
        d->reconnection.awaitTurn(asking);
        reconnect(&unreachable);
    }
    const bool answers = !d->connection->isLost() && !asking.hasExpired();
    const QByteArray mark = d->connection->writingMark();
    switch (answers ? d->connection->lostCommitOutcome(mark) : Connection::CommitOutcome::Unknown) {
    case Connection::CommitOutcome::Stored:
        return true;
    case Connection::CommitOutcome::NotStored:
        if (error)
            *error = makeError(ErrorKind::Io, QStringLiteral("Se perdió la conexión con el servidor de datos al confirmar la "
                                                             "operación: no se guardó ningún cambio. Puede repetirla."));
        return false;
    case Connection::CommitOutcome::Unknown:
        break;
    }
    d->commitUnknown = true;
    d->lostCommitMark = mark;
    if (error)
        *error = makeError(ErrorKind::Io, QStringLiteral("Se perdió la conexión con el servidor de datos al confirmar la operación "
                                                         "y no se pudo saber si quedó guardada. Verifique los datos antes de "
                                                         "repetirla."));
    return false;
}

void Database::noteFailure(const Error &failure)
{
    if (failure.kind != ErrorKind::TableHeld && failure.kind != ErrorKind::Locked)
        return;
    ServerWait::noteLockGivenUp();
    if (failure.kind != ErrorKind::TableHeld || d->tableHeld)
        return;
    d->tableHeld = true;
    // A timer answers only in the connection's own thread.
    if (thread() != QThread::currentThread())
        return;
    if (!d->heldCheck) {
        d->heldCheck = new QTimer(this);
        d->heldCheck->setSingleShot(true);
        QObject::connect(d->heldCheck, &QTimer::timeout, this, [this] { checkHeldTables(); });
    }
    d->heldCheck->start(d->heldCheckMs);
}

void Database::checkHeldTables()
{
    // Asked between operations, on a connection that answers: a lost one is made again at its
    // own pace, and its tables read again then.
    const std::optional<bool> held = d->transactionOpen() || d->connection->isLost()
        ? std::nullopt : d->connection->tableHeldByAnother();
    if (!held || *held) {
        d->heldCheck->start(d->heldCheckMs);
        return;
    }
    d->tableHeld = false;
    emit tablesFreed();
}

bool Database::tableHeld() const
{
    return d->tableHeld;
}

void Database::setHeldTableCheckInterval(int milliseconds)
{
    d->heldCheckMs = milliseconds;
}

quint64 Database::knownDataVersion() const
{
    return d->version;
}

quint64 Database::dataVersion() const
{
    noteExternalVersion(d->connection->externalVersion());
    return d->version;
}

bool Database::readNotingCommits(const std::function<bool()> &read) const
{
    qint64 external = 0;
    const bool ok = d->connection->readAlongExternalVersion(read, &external);
    noteExternalVersion(external);
    return ok;
}

void Database::noteExternalVersion(qint64 external) const
{
    // A version that could not be asked (-1) is a change each time: what was read before cannot
    // be told to stand.
    if (external == -1 || external != d->externalVersion) {
        d->externalVersion = external;
        const_cast<Database *>(this)->noteChange();
    }
}

void Database::noteChange()
{
    d->unknownWrite = ++d->version;
}

void Database::noteChange(const QString &table)
{
    d->tableWrites.insert(table, ++d->version);
}

quint64 Database::tableVersion(const QString &table) const
{
    return qMax(d->unknownWrite, d->tableWrites.value(table));
}

std::unique_ptr<EngineStatement> Database::Private::takeStatement(const QString &sql, size_t hash, Error *error)
{
    const auto kept = keptStatements.find(KeptText{sql, hash});
    if (kept == keptStatements.end())
        return connection->prepare(sql, error);
    std::unique_ptr<EngineStatement> statement = std::move(kept->second);
    keptStatements.erase(kept);
    return statement;
}

void Database::Private::giveBackStatement(const QString &sql, size_t hash, std::unique_ptr<EngineStatement> statement)
{
    KeptText text{sql, hash};
    // A pragma may compute its answer when prepared (table_info), so only its text is reused.
    if (sql.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive) || keptStatements.contains(text))
        return;
    statement->reset();
    // Texts that are not repeated (searches, local SQL) must not keep memory without bound: when
    // full, start again; the statements of the running work are kept again at their next use.
    if (keptStatements.size() >= KeptStatements)
        keptStatements.clear();
    keptStatements.emplace(std::move(text), std::move(statement));
}

void Database::setFailureHook(std::function<bool(FailurePoint)> hook)
{
    d->failureHook = std::move(hook);
}

bool Database::injectedFailure(FailurePoint point, Error *error) const
{
    if (!d->failureHook || !d->failureHook(point))
        return false;
    if (error)
        *error = makeError(ErrorKind::Io, point == FailurePoint::Post     ? QStringLiteral("No se pudo grabar el registro en el archivo de datos.")
                                          : point == FailurePoint::Commit ? QStringLiteral("No se pudo confirmar la operación en el archivo de datos.")
                                                                          : QStringLiteral("No se pudieron leer las filas del archivo de datos."));
    return true;
}

} // namespace db
