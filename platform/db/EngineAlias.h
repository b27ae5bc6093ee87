#pragma once

#include "platform/db/storage/ServerAddress.h"

#include <QString>

#include <optional>

namespace db {

// The server the engine configuration's `alias` names, when the alias also names `folder`; none
// when the alias names no server, another folder, or does not exist.
std::optional<ServerAddress> serverOfAlias(const QString &alias, const QString &folder);

// Makes every data folder the program opens follow `alias` (serverOfAlias). The configuration is
// read again at each first opening, so a change saved by another window counts at once. Called
// once at start, by every program that shares the alias's tables.
void followAlias(const QString &alias);

// True when `folder`'s tables have a place to be read from: a server named for it, or its SQLite
// file. A program that only reads a data folder asks this before opening, so that a wrong folder
// never gets an empty file.
bool hasStore(const QString &folder);

} // namespace db
