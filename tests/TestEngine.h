#pragma once

#include "platform/db/storage/ServerAddress.h"

#include <QString>

#include <optional>

// The engine the tests run on. With QUOR_TEST_ENGINE=postgres (and the throw-away server of
// scripts/test in PGHOST, PGPORT and PGUSER), every data folder a test opens keeps its tables in a
// database of its own on the server, made when the folder is first opened; otherwise in the
// folder's SQLite file, as the programs do by default.
// For a test of what only the SQLite file does (its journal, its C API, its own SQL).
#define SKIP_ON_SERVER(why)            \
    if (TestEngine::onServer())        \
    GTEST_SKIP() << why

namespace TestEngine {

bool onServer();
// Installs the folder-to-database rule when the tests run on the server; the databases made are
// dropped at dropDatabases() (the end of the test program).
void install();
void dropDatabases();
// The database a folder's tables are kept in on the server.
db::ServerAddress addressOf(const QString &folder);
// A new, empty database on the test server (PGHOST, PGPORT, PGUSER), dropped at dropDatabases().
db::ServerAddress freshDatabase();

// A server that does not answer: a socket folder under `folder` where no server runs (port 5999,
// database "oficina"). What a test names as the server is down.
db::ServerAddress silentServer(const QString &folder);

// For a test that names its own servers (db::setServerResolver, db::followAlias): when it goes,
// the folders of the later tests are kept as their engine keeps them again, whatever failed.
struct EngineComesBack {
    EngineComesBack() = default;
    EngineComesBack(const EngineComesBack &) = delete;
    EngineComesBack &operator=(const EngineComesBack &) = delete;
    ~EngineComesBack();
};

} // namespace TestEngine
