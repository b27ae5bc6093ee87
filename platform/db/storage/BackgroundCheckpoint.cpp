#include "platform/db/storage/BackgroundCheckpoint.h"

#include <sqlite3.h>

namespace db {

namespace {

// The log's length, in pages, at which SQLite's automatic checkpoint runs.
constexpr int PagesBeforeCheckpoint = 1000;

} // namespace

BackgroundCheckpoint::BackgroundCheckpoint(sqlite3 *connection)
    : m_file(sqlite3_db_filename(connection, "main"))
{
    m_thread = std::thread([this] { run(); });
    // The hook replaces the automatic checkpoint of the connection.
    sqlite3_wal_hook(connection, &BackgroundCheckpoint::logGrew, this);
}

BackgroundCheckpoint::~BackgroundCheckpoint()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

int BackgroundCheckpoint::logGrew(void *self, sqlite3 *, const char *, int pages)
{
    if (pages >= PagesBeforeCheckpoint) {
        auto *checkpoint = static_cast<BackgroundCheckpoint *>(self);
        {
            const std::lock_guard<std::mutex> lock(checkpoint->m_mutex);
            checkpoint->m_due = true;
        }
        checkpoint->m_wake.notify_one();
    }
    return SQLITE_OK;
}

void BackgroundCheckpoint::run()
{
    sqlite3 *own = nullptr;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_due || m_stopping; });
        if (m_stopping)
            break;
        m_due = false;
        lock.unlock();
        // Opened when first needed: most sessions never make the log long.
        // It reads the file's header first: a connection that has read nothing does not know the
        // file keeps a log, and its checkpoint would copy nothing.
        if (!own
            && (sqlite3_open_v2(m_file.constData(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK
                || sqlite3_exec(own, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close_v2(own);
            own = nullptr;
        }
        // A copy that could not be made now is made at the next long log, or by the last
        // connection that closes the file.
        if (own)
            sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(own);
}

} // namespace db
