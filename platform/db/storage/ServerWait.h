#pragma once

#include "platform/db/storage/Error.h"

#include <QtGlobal>

#include <functional>

namespace db {

// A wait of this thread for the server: an answer, a new session, the next attempt to reach a
// server that is away. The layer blocks the calling thread meanwhile, which may be a window's;
// what the program registers with setWatcher() is told, every TickMs of the wait, how long it has
// lasted, so that the window can say that the program waits for the server and draw itself. Waits
// made inside another (the sessions and answers of the question about a lost commit) count as
// one, from when the outermost began.
//
// While a watcher is installed, the waits of one user action (a click, a key: see beginAction())
// are one for the user: the count goes on from the action's first wait until the thread goes back
// to its event loop, and a table held by another session is waited for once in the action: once a
// wait for a lock was given up, the action waits for no lock again (lockWaitsLeft()).
class ServerWait
{
public:
    static constexpr int TickMs = 100;

    struct Watcher {
        std::function<void(qint64 waitedMs)> waiting; // at each tick of a wait under way
        std::function<void()> ended;                  // once a wait it was told of is over
    };
    // Installs `watcher` for every thread's waits and returns the previous one. It runs on the
    // thread that waits, never inside itself. The action under way on this thread ends.
    static Watcher setWatcher(Watcher watcher);

    // A user action begins on this thread (the user clicked, pressed a key): its waits count on
    // from its first, and it may wait once for a held table. Nothing without a watcher.
    static void beginAction();
    // The thread is back in its event loop: the next wait counts from its own start.
    static void backToEventLoop();
    // A wait for a lock (a table, the office's write lock) was given up on this thread.
    static void noteLockGivenUp();
    // False once the action under way gave up a wait for a lock, and while a NoLockWait lives:
    // a lock another session holds is then not waited for. Otherwise true, outside any action too.
    static bool lockWaitsLeft();
    // While it lives, this thread waits for no lock: what the program does by itself (reading
    // again the rows of a table that was held) must not hold the window for a held table.
    class NoLockWait
    {
    public:
        NoLockWait();
        ~NoLockWait();
        NoLockWait(const NoLockWait &) = delete;
        NoLockWait &operator=(const NoLockWait &) = delete;
    };

    ServerWait();
    ~ServerWait();
    ServerWait(const ServerWait &) = delete;
    ServerWait &operator=(const ServerWait &) = delete;

    // How long a blocking call of the wait may last before the next tick: `leftMs` (the time
    // left before the wait's own limit; negative for none) cut to TickMs.
    static int sliceMs(qint64 leftMs);
    // Tells the watcher how long the wait has lasted, once TickMs passed since it last did.
    void tick();

    // True while the watcher runs on this thread: whatever it lets run meanwhile (a window that
    // draws itself and reads the rows it shows) must not reach the server, whose connection is in
    // the middle of a call. Such a call is refused, `error` filled, and nothing is sent.
    static bool refusedInsideWatcher(Error *error);
};

} // namespace db
