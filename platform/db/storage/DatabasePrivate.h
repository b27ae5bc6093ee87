#pragma once

#include "platform/db/storage/Connection.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/ReconnectionPace.h"

#include <QHash>
#include <QTimer>

#include <optional>
#include <unordered_map>

namespace db {

// The state of a folder's connection, shared by Database and its friend Statement.
struct Database::Private {
    QString folder;
    std::unique_ptr<Connection> connection;
    int scopeDepth = 0;
    quint64 scopeNumber = 0; // moves on with each outermost scope
    bool doomed = false;     // an inner scope ended without commit: the outer one must roll back
    bool broken = false;     // the scope (or unit) did not begin, or the engine ended it: no write may run
    bool rowsAhead = false;  // the living scope lets its own new rows go without waiting (Transaction)
    bool unitWrote = false;  // a write of the atomic unit running outside any scope was answered
    Error brokenError;
    // Per table, the version at its last known write; `unknownWrite` the version at the last
    // change whose tables are not known.
    QHash<QString, quint64> tableWrites;
    quint64 unknownWrite = 1;
    int savepoints = 0;      // atomic units open (Database::atomically)
    quint64 version = 1;
    mutable qint64 externalVersion = -1;
    std::function<bool(FailurePoint)> failureHook;
    ReconnectionPace reconnection; // when a lost server is tried again
    Error unreachable;             // what the last attempt that failed said
    QTimer *nextAttempt = nullptr; // makes the next attempt once due (Database::tryAgainWhenDue)
    bool probing = false;          // that attempt is asking whether the server answers
    bool commitUnknown = false;    // the last commit's answer was lost and the server could not be asked
    bool tableHeld = false;        // a statement found a table held by another session (Database::tableHeld)
    QTimer *heldCheck = nullptr;   // asks whether it is free again (Database::noteTableHeld)
    int heldCheckMs = Database::HeldTableCheckMs;
    QByteArray lostCommitMark;     // of the commit whose outcome is still to be asked (Connection::writingMark)
    // Preparing costs more than running the small statements of a post or a window read; a
    // cursor repeats the same few texts, so they are kept prepared (at most KeptStatements). A
    // text is hashed once by its Statement, not at each look-up: hashing a long INSERT or SELECT
    // three times cost a post more than a fifth of the layer's own work.
    struct KeptText {
        QString sql;
        size_t hash;
        bool operator==(const KeptText &other) const { return hash == other.hash && sql == other.sql; }
    };
    struct KeptTextHash {
        size_t operator()(const KeptText &text) const noexcept { return text.hash; }
    };
    std::unordered_map<KeptText, std::unique_ptr<EngineStatement>, KeptTextHash> keptStatements;
    static constexpr size_t KeptStatements = 64;
    // The tables' names and layouts as last read, kept while the engine's mark of the layouts
    // stays the same (Connection::layoutMark): on a server each is a round trip away.
    struct KnownLayouts {
        std::optional<QByteArray> mark; // nothing: none is kept
        std::optional<QStringList> names;
        QHash<QString, TableLayout> layouts; // by the table's stored spelling
    };
    KnownLayouts known;
    // Why the last reading of the tables' names failed (none when they were read): a table not
    // found among names that could not be read is not a missing table.
    Error namesFailure;

    // False, with `error` filled, when the last reading of the names failed: a table not found
    // then is neither made nor taken for gone.
    bool namesWereRead(Error *error) const
    {
        if (!namesFailure.isError())
            return true;
        if (error)
            *error = namesFailure;
        return false;
    }

    // A scope or an atomic unit holds a transaction that a write must not run outside of.
    bool transactionOpen() const { return scopeDepth > 0 || savepoints > 0; }

    // A kept statement for `sql` (whose qHash() is `hash`), or a new one: a statement taken is no
    // longer kept until it is given back, so two live Statements never share one. Null with
    // `error` filled when the text cannot be prepared.
    std::unique_ptr<EngineStatement> takeStatement(const QString &sql, size_t hash, Error *error);
    // Resets `statement` and keeps it for the next take of `sql` (or drops it when one is kept).
    void giveBackStatement(const QString &sql, size_t hash, std::unique_ptr<EngineStatement> statement);
};

} // namespace db
