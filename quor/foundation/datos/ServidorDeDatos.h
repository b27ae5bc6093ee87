#pragma once

#include "platform/db/storage/ServerAddress.h"
#include "platform/sys/EngineConfig.h"

#include <QString>

#include <optional>

// Where a data folder's tables are kept, as the engine configuration says for the alias "Quor":
// on the server the alias gives, for the folder the alias names; else in the folder's own file.
std::optional<db::ServerAddress> ServidorDeLaCarpeta(const QString &carpeta);

// Makes every data folder the program opens follow the alias "Quor" (ServidorDeLaCarpeta). The
// configuration is read again at each first opening, so a change made in "Parámetros" counts at
// once. Called once at start.
void SeguirAlAliasQuor();

// Keeps the tables of the alias "Quor" (made on `carpeta` when missing) on `servidor`, or back in
// the folder's own file, and saves the engine configuration. False with `error` (Spanish) filled.
bool GuardarServidorDeQuor(const QString &carpeta, const std::optional<sys::ServerAddress> &servidor, QString *error);

// Tries a connection to `servidor`: empty when it answers, else why not, in Spanish.
QString ProbarServidor(const sys::ServerAddress &servidor);

// The status bar's tip for the data folder: how its tables are kept and shared.
QString DescripcionDelMotor(const QString &carpeta);
