#pragma once

#include "platform/db/storage/ServerAddress.h"
#include "platform/sys/EngineConfig.h"

#include <QString>

#include <optional>

// Makes every data folder the program opens follow the alias "Quor" (db::followAlias): on the
// server the alias gives, for the folder the alias names; else in the folder's own file. A change
// made in "Parámetros" counts at once. Called once at start.
void SeguirAlAliasQuor();

// Keeps the tables of the alias "Quor" (made on `carpeta` when missing) on `servidor`, or back in
// the folder's own file, and saves the engine configuration. False with `error` (Spanish) filled.
bool GuardarServidorDeQuor(const QString &carpeta, const std::optional<sys::ServerAddress> &servidor, QString *error);

// Tries a connection to `servidor`: empty when it answers, else why not, in Spanish.
QString ProbarServidor(const sys::ServerAddress &servidor);

// The status bar's tip for the data folder: how its tables are kept and shared.
QString DescripcionDelMotor(const QString &carpeta);
