#pragma once

#include <QString>

struct sqlite3;

// A second, raw connection to a data folder's file: what another program does to the same rows.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &folder);
    ~OtherConnection();
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    // Runs `sql`; false on failure.
    bool exec(const QString &sql);
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// The worker program: a second process on a data folder.
QString dbWorkerPath();

// Runs the worker program (a second process on the folder) with `arguments` and waits for it;
// its last line of output ("ok" or an error).
QString runWorker(const QStringList &arguments, int timeoutMs = 60000);
