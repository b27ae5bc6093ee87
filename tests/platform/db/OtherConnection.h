#pragma once

#include <QString>

struct sqlite3;
struct pg_conn;

// A second, raw connection to a data folder's tables (its file, or its database on the test
// server): what another program does to the same rows.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &folder);
    ~OtherConnection();
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    // Runs `sql`; false on failure.
    bool exec(const QString &sql);
    // The file's connection; null on the server.
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    pg_conn *m_server = nullptr;
    QString m_serverDatabase;
};

// The worker program: a second process on a data folder.
QString dbWorkerPath();

// scripts/test-server, which starts and stops a throw-away server of a test's own.
QString testServerScript();

// Runs the worker program (a second process on the folder) with `arguments` and waits for it;
// its last line of output ("ok" or an error).
QString runWorker(const QStringList &arguments, int timeoutMs = 60000);
