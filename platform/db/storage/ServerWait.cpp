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
};

thread_local ThreadWait threadWait;

} // namespace

ServerWait::Watcher ServerWait::setWatcher(Watcher watcher)
{
    const QMutexLocker locked(&watcherLock);
    return std::exchange(installedWatcher(), std::move(watcher));
}

ServerWait::ServerWait()
{
    if (threadWait.depth++ > 0)
        return;
    threadWait.since.start();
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
