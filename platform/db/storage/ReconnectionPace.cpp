/*
 * Spaces out attempts to reach a lost server: failed() moves one deadline further off, succeeded()
 * clears it, and the other methods only read it.
 */
#include "platform/db/storage/ReconnectionPace.h"

#include "platform/db/storage/ServerWait.h"

#include <QThread>

#include <algorithm>

namespace db {

bool ReconnectionPace::due() const
{
    return m_due.hasExpired();
}

int ReconnectionPace::remainingMs() const
{
    return int(std::max<qint64>(0, m_due.remainingTime()));
}

void ReconnectionPace::awaitTurn(const QDeadlineTimer &until) const
{
    const QDeadlineTimer turn = until < m_due ? until : m_due;
    if (turn.hasExpired())
        return;
    ServerWait wait;
    // The time left is read again after each slice, so what tick() spends in the watcher counts
    // towards the wait.
    for (qint64 left = turn.remainingTime(); left > 0; left = turn.remainingTime()) {
        QThread::msleep(static_cast<unsigned long>(ServerWait::sliceMs(left)));
        wait.tick();
    }
}

void ReconnectionPace::failed()
{
    // Failures in a row wait 250, 500, 1000, then 2000 ms each until one succeeds.
    m_waitMs = m_waitMs == 0 ? FirstWaitMs : std::min(m_waitMs * 2, LongestWaitMs);
    m_due.setRemainingTime(m_waitMs);
}

void ReconnectionPace::succeeded()
{
    m_waitMs = 0;
    m_due.setRemainingTime(0);
}

} // namespace db
