#pragma once

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace db {

// Folds a WAL file's log back into the database file on a thread and a connection of its own,
// instead of at the end of the commit that made the log long: an operation of many rows (a
// collection file of thousands of payments) is stored, and told so, without also waiting for
// its pages to be copied a second time. The copy is SQLite's passive checkpoint, as the
// automatic one is: it neither waits for nor stops a reader or a writer, and a crash in the
// middle of it loses nothing (the log stays until the copy is whole). It runs once the log
// holds as many pages as SQLite's automatic checkpoint waits for.
class BackgroundCheckpoint
{
public:
    // Takes over the automatic checkpoint of `connection`, which must outlive this.
    explicit BackgroundCheckpoint(sqlite3 *connection);
    // Ends the thread, after the copy under way if any.
    ~BackgroundCheckpoint();
    BackgroundCheckpoint(const BackgroundCheckpoint &) = delete;
    BackgroundCheckpoint &operator=(const BackgroundCheckpoint &) = delete;

private:
    static int logGrew(void *self, sqlite3 *connection, const char *schema, int pages);
    void run();

    QByteArray m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_due = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace db
