#pragma once

#include <QString>

namespace db::PostgresWriteLock {

// The key of the folder's write lock among the database's advisory locks.
constexpr qint64 Key = 0x51756f72; // "Quor"

// How a transaction that writes waits for the folder's write lock, in milliseconds.
struct Waits {
    int lock;            // for a holder that works (the busy time-out; NoLockWaitMs for none)
    int silentHolder;    // how long a holder may wait for its program before it is ended
    int holderEnd;       // for an ended holder to go
    int insideLock;      // once taken, for a table another session holds
    int attempt = 50;    // between two attempts while it is held
};

// One statement that takes the lock inside the transaction begun before it. Taken at once when it
// is free; while it is held, tried again every `attempt`, and before each try the holder is ended
// when it has waited for its program (ClientRead) longer than `silentHolder`: its transaction rolls
// back and lets the lock go. Fails as a lock wait that ran out (55P03) once `lock` is over, or,
// while the holder waits for its program at that moment, once it would have been ended (within
// as long again as `lock`).
QString query(const Waits &waits);

} // namespace db::PostgresWriteLock
