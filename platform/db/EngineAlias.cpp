/*
 * Ties a data folder to the server an alias names. The resolver installed by followAlias() reads
 * the engine configuration on each call, and hasStore() tries a server before looking for the
 * SQLite file.
 */
#include "platform/db/EngineAlias.h"

#include "platform/db/storage/Database.h"
#include "platform/sys/EngineConfig.h"

#include <QDir>
#include <QFileInfo>

namespace db {

namespace {

// A folder reached by another path (a link) is the same folder.
QString sameFolder(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so such a folder is compared by
    // its cleaned absolute path.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

std::optional<ServerAddress> serverOfAlias(const QString &alias, const QString &folder)
{
    const std::unique_ptr<sys::EngineConfig> engine = sys::EngineConfig::start();
    if (!engine || !engine->aliasExists(alias))
        return std::nullopt;
    const std::optional<sys::ServerAddress> server = engine->aliasServer(alias);
    if (!server || sameFolder(engine->aliasPath(alias)) != sameFolder(folder))
        return std::nullopt;
    return server;
}

void followAlias(const QString &alias)
{
    // The alias is captured by value because the resolver outlives this call.
    setServerResolver([alias](const QString &folder) { return serverOfAlias(alias, folder); });
}

bool hasStore(const QString &folder)
{
    return serverFor(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        || QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(Database::FileName)));
}

} // namespace db
