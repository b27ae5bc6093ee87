#pragma once

#include <QByteArray>
#include <QString>

struct pg_conn;

// What the server's administrator (or another program) does to a folder's database on the test
// server: reads a value, ends sessions, lets no new session in.
class ServerSide
{
public:
    explicit ServerSide(const QString &database);
    ~ServerSide();
    ServerSide(const ServerSide &) = delete;
    ServerSide &operator=(const ServerSide &) = delete;

    QString value(const QByteArray &sql) const;
    // Ends the session `pid` and waits until it is gone, its transaction with it.
    void endSession(int pid) const;
    // Ends every other session on the database (the program's), each as endSession() does.
    void endOtherSessions() const;
    // Waits until the session `pid` finished its statement (its commit is made).
    void awaitIdle(int pid) const;
    // The server's process of the session `pid` stops, as on a host that hangs: it neither runs
    // nor ends (an end asked of it waits) until thawSession(). False when it could not be stopped.
    static bool freezeSession(int pid);
    // The process goes on, and an end asked of it meanwhile takes effect.
    static void thawSession(int pid);
    // Waits until the session `pid` is gone.
    void awaitGone(int pid) const;
    // The database refuses new sessions while `allowed` is false: for this folder, the server is away.
    void allowConnections(bool allowed) const;
    // Another session takes `table` whole (nobody reads or writes it meanwhile) for `seconds`,
    // then lets it go by itself; returns once that session holds it.
    void holdTable(const QByteArray &table, double seconds);
    // The same for every table of the database at once.
    void holdEveryTable(double seconds);
    // The session holding a table ends, and lets it go; returns once it is gone.
    void letTableGo();
    // How another workstation's session goes on once it holds the folder's write lock.
    enum class LockHolder {
        Working, // runs a statement that takes long
        Silent,  // sent a write in the middle of a transaction's messages (with no Sync after it) and
                 // sends nothing more: the server runs it and waits for the rest, as long as the
                 // connection stays up
        Idle,    // runs `sql` to its end (nothing when empty) and sends nothing more: the server
                 // waits between two of its statements, its transaction open
    };
    // Another workstation's session takes the folder's write lock and goes on with `sql` as `how`
    // says; returns its process once the server runs `sql` (or waits for it).
    int holdWriteLock(const QByteArray &sql, LockHolder how);

    // The network drops the program's session `session`: its socket reads as closed, and the
    // server sees it closed. False when the socket could not be replaced.
    static bool cutNetwork(pg_conn *session);

private:
    // Holds `tables` (a list for LOCK TABLE), returning once each relation of pg_class `c` that
    // `which` selects is held.
    void hold(const QByteArray &tables, const QByteArray &which, double seconds);

    pg_conn *m_connection;
    pg_conn *m_holder = nullptr;
    QByteArray m_database;
};
