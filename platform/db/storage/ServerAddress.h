#pragma once

#include <QString>

namespace db {

// A database on a PostgreSQL server that holds a data folder's tables in place of the folder's
// SQLite file. An empty host or user leaves libpq's own default (PGHOST, PGUSER, the Unix
// socket); the password is never part of it: libpq finds it in the user's ~/.pgpass, or the
// server authenticates the user otherwise.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;

    bool operator==(const ServerAddress &) const = default;
};

} // namespace db
