#pragma once

#include "platform/db/storage/Error.h"
#include "platform/sys/ServerAddress.h"

#include <QString>

#include <functional>
#include <optional>

namespace db {

class Database;

// A database on a PostgreSQL server that holds a data folder's tables in place of the folder's
// SQLite file (no password in it: see sys::ServerAddress).
using ServerAddress = sys::ServerAddress;

// Says which data folders keep their tables on a server: Database::open() asks it for each folder
// it opens first; a folder it names no server for keeps its SQLite file. Set once at start, from
// the engine configuration.
using ServerResolver = std::function<std::optional<ServerAddress>(const QString &folder)>;
void setServerResolver(ServerResolver resolver);
// The server the resolver names for `folder` (an absolute, clean path); none without one.
std::optional<ServerAddress> serverFor(const QString &folder);
// The server an open folder keeps its tables on; none for a SQLite file.
std::optional<ServerAddress> serverOf(Database &database);
// True when the server answers at `address` and lets its user in; false with `error` filled.
bool reachServer(const ServerAddress &address, Error *error);

} // namespace db
