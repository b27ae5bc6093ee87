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
class ServerWait
{
public:
    static constexpr int TickMs = 100;

    struct Watcher {
        std::function<void(qint64 waitedMs)> waiting; // at each tick of a wait under way
        std::function<void()> ended;                  // once a wait it was told of is over
    };
    // Installs `watcher` for every thread's waits and returns the previous one. It runs on the
    // thread that waits, never inside itself.
    static Watcher setWatcher(Watcher watcher);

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
