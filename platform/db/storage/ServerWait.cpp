#include "platform/db/storage/ServerWait.h"

#include "platform/db/storage/SqliteError.h"

#include <QElapsedTimer>
#include <QMutex>

#include <algorithm>
#include <utility>

namespace db {

namespace {

QMutex watcherLock;

ServerWait::Watcher &installedWatcher()
{
    static ServerWait::Watcher watcher;
    return watcher;
}

ServerWait::Watcher currentWatcher()
{
    const QMutexLocker locked(&watcherLock);
    return installedWatcher();
}

// This thread's wait under way.
struct ThreadWait {
    int depth = 0;
    QElapsedTimer since;
    QElapsedTimer lastTold;
    bool told = false;    // the watcher heard of this wait
    bool telling = false; // the watcher runs now
    bool countGoesOn = false; // the next wait counts on from `since` (the same turn of the action)
    bool inAction = false;    // a user action is under way
    bool lockGivenUp = false; // it gave up a wait for a lock
    int noLockWait = 0;       // NoLockWait living
};

thread_local ThreadWait threadWait;

bool watched()
{
    const QMutexLocker locked(&watcherLock);
    return bool(installedWatcher().waiting);
}

} // namespace

ServerWait::Watcher ServerWait::setWatcher(Watcher watcher)
{
    threadWait.inAction = threadWait.lockGivenUp = threadWait.countGoesOn = false;
    const QMutexLocker locked(&watcherLock);
    return std::exchange(installedWatcher(), std::move(watcher));
}

void ServerWait::beginAction()
{
    if (!watched())
        return;
    threadWait.inAction = true;
    threadWait.lockGivenUp = false;
    threadWait.countGoesOn = false;
}

void ServerWait::backToEventLoop()
{
    if (threadWait.depth == 0)
        threadWait.countGoesOn = false;
}

void ServerWait::noteLockGivenUp()
{
    threadWait.lockGivenUp = threadWait.inAction;
}

bool ServerWait::lockWaitsLeft()
{
    return threadWait.noLockWait == 0 && !threadWait.lockGivenUp;
}

ServerWait::NoLockWait::NoLockWait()
{
    ++threadWait.noLockWait;
}

ServerWait::NoLockWait::~NoLockWait()
{
    --threadWait.noLockWait;
}

ServerWait::ServerWait()
{
    if (threadWait.depth++ > 0)
        return;
    // Inside an action, a wait after another of the same turn goes on with its count.
    if (!threadWait.countGoesOn || !threadWait.since.isValid())
        threadWait.since.start();
    threadWait.countGoesOn = threadWait.inAction;
    threadWait.lastTold.start();
    threadWait.told = false;
}

ServerWait::~ServerWait()
{
    if (--threadWait.depth > 0 || !threadWait.told || threadWait.telling)
        return;
    if (const Watcher watcher = currentWatcher(); watcher.ended) {
        threadWait.telling = true;
        watcher.ended();
        threadWait.telling = false;
    }
}

int ServerWait::sliceMs(qint64 leftMs)
{
    return int(leftMs < 0 ? TickMs : std::min<qint64>(leftMs, TickMs));
}

void ServerWait::tick()
{
    if (threadWait.telling || threadWait.lastTold.elapsed() < TickMs)
        return;
    threadWait.lastTold.start();
    const Watcher watcher = currentWatcher();
    if (!watcher.waiting)
        return;
    threadWait.told = true;
    threadWait.telling = true;
    watcher.waiting(threadWait.since.elapsed());
    threadWait.telling = false;
}

bool ServerWait::refusedInsideWatcher(Error *error)
{
    if (!threadWait.telling)
        return false;
    if (error)
        *error = makeError(ErrorKind::Io,
                           QStringLiteral("El programa espera todavía la respuesta del servidor de datos a otra operación."));
    return true;
}

} // namespace db
