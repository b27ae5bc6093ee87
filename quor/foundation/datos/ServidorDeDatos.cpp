/*
 * Ties the data folders to one engine alias, edits that alias in the engine configuration, and
 * reports whether a server answers or how a folder's tables are kept.
 */
#include "quor/foundation/datos/ServidorDeDatos.h"

#include "platform/db/EngineAlias.h"
#include "platform/db/storage/Database.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"

namespace {

const QString kAlias = QStringLiteral("Quor");

} // namespace

void SeguirAlAliasQuor()
{
    db::followAlias(kAlias);
}

bool GuardarServidorDeQuor(const QString &carpeta, const std::optional<sys::ServerAddress> &servidor, QString *error)
{
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), error);
    // Each step runs only if the one before it succeeded, so a failure skips the save. `carpeta`
    // counts only when the alias has to be created; an existing alias is not pointed at it.
    return motor && (motor->aliasExists(kAlias) || motor->addStandardAlias(kAlias, carpeta, QStringLiteral("PARADOX"), error))
        && motor->setAliasServer(kAlias, servidor, error) && motor->save(error);
}

QString ProbarServidor(const sys::ServerAddress &servidor)
{
    db::Error error;
    return db::reachServer(servidor, &error) ? QString() : error.message;
}

QString DescripcionDelMotor(const QString &carpeta)
{
    // Only a folder that holds tables is opened: a wrong folder must not get an empty file.
    const std::shared_ptr<db::Database> base = HayBaseDeDatos(carpeta) ? db::Database::open(carpeta) : nullptr;
    // Empty also when the folder has tables but opening it gave no database.
    return base ? base->journalDescription() : QString();
}
