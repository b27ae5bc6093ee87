#include "platform/db/storage/Transaction.h"

#include <QTimer>

#include <atomic>

namespace db {

namespace {

// The scopes living in this process, inner ones too; asked from any thread.
std::atomic<int> livingScopes{0};

// How often a wait for the open scopes looks again.
constexpr int ScopeLookMs = 50;

} // namespace

void Transaction::whenNoneOpen(QObject *context, std::function<void()> then)
{
    if (!anyOpen()) {
        then();
        return;
    }
    QTimer::singleShot(ScopeLookMs, context, [context, then = std::move(then)]() mutable {
        whenNoneOpen(context, std::move(then));
    });
}

Error Transaction::run(Database &database, const std::function<bool(Error &)> &work)
{
    Transaction scope(database);
    if (!scope.isActive())
        return scope.error();
    Error failure;
    if (!work(failure)) {
        if (!failure.isError())
            failure = {ErrorKind::InvalidOperation, QStringLiteral("La operación no se completó; no se guardó ningún cambio.")};
        return failure;
    }
    if (!scope.commit())
        return scope.error();
    return Error();
}

Transaction::Transaction(Database &database)
    : m_database(database)
{
    ++livingScopes;
    m_active = m_database.beginScope(&m_error);
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    // Counted out first: what the end of the scope tells its listeners (a rollback) runs once
    // the transaction is over.
    --livingScopes;
    m_database.endScope(false, nullptr);
}

bool Transaction::anyOpen()
{
    return livingScopes.load(std::memory_order_relaxed) > 0;
}

bool Transaction::isActive() const
{
    return m_active && !m_done;
}

bool Transaction::commit()
{
    if (m_done)
        return false;
    m_done = true;
    --livingScopes;
    return m_database.endScope(true, &m_error);
}

void Transaction::sendNewRowsAhead(bool send)
{
    if (isActive())
        m_database.sendNewRowsAhead(send);
}

const Error &Transaction::error() const
{
    return m_error;
}

} // namespace db
