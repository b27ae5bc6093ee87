#pragma once

#include <QString>

namespace sys {

// A database on a PostgreSQL server: where to reach it and as whom. An empty host or user leaves
// libpq's own default (PGHOST, PGUSER, the Unix socket). The password is never part of it: libpq
// finds it in the user's ~/.pgpass, or the server authenticates the user otherwise.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;

    bool operator==(const ServerAddress &) const = default;
};

} // namespace sys
