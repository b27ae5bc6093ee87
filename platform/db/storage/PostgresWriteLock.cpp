#include "platform/db/storage/PostgresWriteLock.h"

#include <algorithm>

namespace db::PostgresWriteLock {

QString query(const Waits &waits)
{
    // The sessions of this user that hold the lock and wait for their program: a line that went
    // silent, a program that stopped, or one between two statements. The server's own limits miss
    // such a session in the middle of a transaction's messages (a line that carries nothing while
    // the connection stays up), and end one idle between them only long after (PostgresSessionStart).
    // Only this user's sessions, which the server lets it end. The server keeps what it tells of
    // the sessions for the rest of the transaction: each look asks it afresh. A session holding it
    // outside a transaction is no program's write (an administrator's lock): it is waited for.
    const QString waitingHolders =
        QStringLiteral("FROM pg_stat_activity a JOIN pg_locks l ON l.pid = a.pid "
                       "WHERE l.locktype = 'advisory' AND l.granted AND l.classid = 0 AND l.objid = %1 AND l.objsubid = 1 "
                       "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                       "AND a.usename = current_user AND a.wait_event = 'ClientRead' AND a.state <> 'idle'")
            .arg(Key);
    // The attempts loop on the server, inside the one statement: a holder that goes silent after
    // the wait began is ended as well. A holder silent when the wait runs out is waited for until
    // it is ended (it was asked for first, and will be within its limit), for as long again as
    // the wait at most: a program that waits for no lock does not wait for it either. The wait
    // gives up as the server's own lock wait does (55P03), so that it reads as the write lock
    // held. Once the lock is taken, the transaction waits for a table another session holds only
    // a moment: every other program's writing waits for this lock meanwhile.
    return QStringLiteral(
               "DO $quor$DECLARE since timestamptz := clock_timestamp(); BEGIN "
               "IF NOT pg_try_advisory_xact_lock(%1) THEN LOOP "
               "PERFORM pg_stat_clear_snapshot(); "
               "PERFORM pg_terminate_backend(a.pid, %2) %3 AND a.state_change < clock_timestamp() - interval '%4 milliseconds'; "
               "EXIT WHEN pg_try_advisory_xact_lock(%1); "
               "IF clock_timestamp() >= since + interval '%5 milliseconds' AND (clock_timestamp() >= since + interval "
               "'%6 milliseconds' OR NOT EXISTS (SELECT 1 %3)) THEN "
               "RAISE lock_not_available USING MESSAGE = 'canceling statement due to lock timeout'; END IF; "
               "PERFORM pg_sleep(%7); END LOOP; END IF; "
               "PERFORM set_config('lock_timeout', '%8', true); END$quor$")
        .arg(Key)
        .arg(waits.holderEnd)
        .arg(waitingHolders)
        .arg(waits.silentHolder)
        .arg(waits.lock)
        .arg(waits.lock + std::min(waits.silentHolder + waits.attempt, waits.lock))
        .arg(waits.attempt / 1000.0)
        .arg(waits.insideLock);
}

} // namespace db::PostgresWriteLock
