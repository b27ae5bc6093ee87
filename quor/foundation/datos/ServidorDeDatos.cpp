#include "quor/foundation/datos/ServidorDeDatos.h"

#include "platform/db/storage/Database.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kAlias = QStringLiteral("Quor");

QString Clave(const QString &carpeta)
{
    const QFileInfo info(carpeta);
    const QString canonica = info.canonicalFilePath();
    return canonica.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonica;
}

} // namespace

std::optional<db::ServerAddress> ServidorDeLaCarpeta(const QString &carpeta)
{
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start();
    if (!motor || !motor->aliasExists(kAlias))
        return std::nullopt;
    const std::optional<sys::ServerAddress> servidor = motor->aliasServer(kAlias);
    if (!servidor || Clave(motor->aliasPath(kAlias)) != Clave(carpeta))
        return std::nullopt;
    return servidor;
}

void SeguirAlAliasQuor()
{
    db::setServerResolver(&ServidorDeLaCarpeta);
}

bool GuardarServidorDeQuor(const QString &carpeta, const std::optional<sys::ServerAddress> &servidor, QString *error)
{
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), error);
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
    return base ? base->journalDescription() : QString();
}
