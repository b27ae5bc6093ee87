#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace db {

class Database;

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

// Says which data folders keep their tables on a server: Database::open() asks it for each folder
// it opens first; a folder it names no server for keeps its SQLite file. Set once at start, from
// the engine configuration.
using ServerResolver = std::function<std::optional<ServerAddress>(const QString &folder)>;
void setServerResolver(ServerResolver resolver);
// The server the resolver names for `folder` (an absolute, clean path); none without one.
std::optional<ServerAddress> serverFor(const QString &folder);
// The server an open folder keeps its tables on; none for a SQLite file.
std::optional<ServerAddress> serverOf(Database &database);

} // namespace db
