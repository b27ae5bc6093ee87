/*
 * Keeps database aliases and two session folders as sections and keys of one INI file, held in
 * memory by an IniFile. start() checks the path and hands out the instance, since the constructor
 * is private; the getters and setters then turn an alias name into its section and read or write
 * keys there. Changes reach the disk only through save(). The operations that can report an error
 * ask a process-wide hook first, before they check or change anything.
 */
#include "platform/sys/EngineConfig.h"

#include "platform/sys/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sys {

namespace {

const QString SessionSection = QStringLiteral("Session");
// The trailing space belongs to the prefix: "Datos" gives the section "Alias Datos", and
// aliasNames() cuts off the same six characters to get the name back.
const QString AliasPrefix = QStringLiteral("Alias ");
const QString ServerDriver = QStringLiteral("POSTGRESQL");
const QString FolderDriver = QStringLiteral("PARADOX");

// One hook shared by all instances, so it can be set before start() and fail that too.
std::function<bool(EngineConfig::FailurePoint)> &failureHook()
{
    static std::function<bool(EngineConfig::FailurePoint)> hook;
    return hook;
}

// True when the hook asks for a failure, with `error` filled if the caller passed one; with no
// hook the operation goes ahead.
bool injected(EngineConfig::FailurePoint point, QString *error, const QString &message)
{
    if (!failureHook() || !failureHook()(point))
        return false;
    if (error)
        *error = message;
    return true;
}

} // namespace

QString EngineConfig::defaultFilePath()
{
    const QString overridden = qEnvironmentVariable("QUOR_ENGINE_CONFIG");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quor/engine.cfg");
}

std::unique_ptr<EngineConfig> EngineConfig::start(const QString &filePath, QString *error)
{
    const QFileInfo info(filePath);
    const QString unreadable = QStringLiteral("No se puede leer el archivo de configuración del motor de base de datos \"%1\".")
                                   .arg(QDir::toNativeSeparators(filePath));
    if (injected(FailurePoint::Start, error, unreadable))
        return nullptr;
    // A path that does not exist passes and gives an empty configuration. A folder or an
    // unreadable file is refused here, because the IniFile constructor reports no failure to open
    // and would show it as empty.
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        if (error)
            *error = unreadable;
        return nullptr;
    }
    // Plain new, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<EngineConfig>(new EngineConfig(filePath));
}

void EngineConfig::setFailureHook(std::function<bool(FailurePoint)> hook)
{
    failureHook() = std::move(hook);
}

EngineConfig::EngineConfig(const QString &filePath)
    : m_file(std::make_unique<IniFile>(filePath))
{
}

// Defined here, where IniFile is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
EngineConfig::~EngineConfig() = default;

QString EngineConfig::filePath() const
{
    return m_file->fileName();
}

QString EngineConfig::aliasSection(const QString &name) const
{
    return AliasPrefix + name;
}

bool EngineConfig::aliasExists(const QString &name) const
{
    return m_file->sectionExists(aliasSection(name));
}

QStringList EngineConfig::aliasNames() const
{
    QStringList names;
    // The prefix matches in any case, so "ALIAS Datos" is listed too; the name keeps the file's
    // spelling.
    for (const QString &section : m_file->sections())
        if (section.startsWith(AliasPrefix, Qt::CaseInsensitive))
            names << section.mid(AliasPrefix.size());
    return names;
}

QString EngineConfig::aliasPath(const QString &name) const
{
    return m_file->readString(aliasSection(name), QStringLiteral("Path"));
}

QString EngineConfig::aliasDriver(const QString &name) const
{
    return m_file->readString(aliasSection(name), QStringLiteral("Driver"));
}

bool EngineConfig::addStandardAlias(const QString &name, const QString &path, const QString &driver, QString *error)
{
    if (injected(FailurePoint::AddAlias, error, QStringLiteral("No se pudo crear el alias \"%1\".").arg(name)))
        return false;
    if (aliasExists(name)) {
        if (error)
            *error = QStringLiteral("El alias \"%1\" ya existe.").arg(name);
        return false;
    }
    // This first write creates the section, and from then on aliasExists() finds the alias.
    m_file->writeString(aliasSection(name), QStringLiteral("Type"), QStringLiteral("STANDARD"));
    m_file->writeString(aliasSection(name), QStringLiteral("Driver"), driver);
    m_file->writeString(aliasSection(name), QStringLiteral("Path"), path);
    return true;
}

bool EngineConfig::setAliasPath(const QString &name, const QString &path, QString *error)
{
    if (injected(FailurePoint::ChangeAlias, error, QStringLiteral("No se pudo modificar el alias \"%1\".").arg(name)))
        return false;
    // Checked before writing, because writeString() would create the missing section and leave an
    // alias with a path but no driver.
    if (!aliasExists(name)) {
        if (error)
            *error = QStringLiteral("No existe el alias \"%1\".").arg(name);
        return false;
    }
    m_file->writeString(aliasSection(name), QStringLiteral("Path"), path);
    return true;
}

std::optional<ServerAddress> EngineConfig::aliasServer(const QString &name) const
{
    const QString section = aliasSection(name);
    // The driver decides, whatever server keys the section holds.
    if (aliasDriver(name).compare(ServerDriver, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The port falls back to 5432, PostgreSQL's usual one, when its key is missing or is not an
    // integer.
    return ServerAddress{m_file->readString(section, QStringLiteral("Host")),
                       m_file->readInteger(section, QStringLiteral("Port"), 5432),
                       m_file->readString(section, QStringLiteral("Database")), m_file->readString(section, QStringLiteral("User"))};
}

bool EngineConfig::setAliasServer(const QString &name, const std::optional<ServerAddress> &server, QString *error)
{
    if (injected(FailurePoint::ChangeAlias, error, QStringLiteral("No se pudo modificar el alias \"%1\".").arg(name)))
        return false;
    if (!aliasExists(name)) {
        if (error)
            *error = QStringLiteral("No existe el alias \"%1\".").arg(name);
        return false;
    }
    const QString section = aliasSection(name);
    m_file->writeString(section, QStringLiteral("Driver"), server ? ServerDriver : FolderDriver);
    // The old address goes first, so switching back to the folder leaves none of it behind. Path
    // is not touched in either direction.
    for (const QString &key : {QStringLiteral("Host"), QStringLiteral("Port"), QStringLiteral("Database"), QStringLiteral("User")})
        m_file->deleteKey(section, key);
    if (server) {
        m_file->writeString(section, QStringLiteral("Host"), server->host);
        m_file->writeInteger(section, QStringLiteral("Port"), server->port);
        m_file->writeString(section, QStringLiteral("Database"), server->database);
        m_file->writeString(section, QStringLiteral("User"), server->user);
    }
    return true;
}

QString EngineConfig::networkDir() const
{
    return m_file->readString(SessionSection, QStringLiteral("NetDir"));
}

void EngineConfig::setNetworkDir(const QString &folder)
{
    m_file->writeString(SessionSection, QStringLiteral("NetDir"), folder);
}

QString EngineConfig::privateDir() const
{
    return m_file->readString(SessionSection, QStringLiteral("PrivateDir"));
}

void EngineConfig::setPrivateDir(const QString &folder)
{
    m_file->writeString(SessionSection, QStringLiteral("PrivateDir"), folder);
}

bool EngineConfig::save(QString *error)
{
    const QString failed = QStringLiteral("No se pudo escribir el archivo de configuración del motor de base de datos \"%1\".")
                               .arg(QDir::toNativeSeparators(filePath()));
    if (injected(FailurePoint::Save, error, failed))
        return false;
    // The folder may not exist yet, and saving the file does not create it; mkpath() also succeeds
    // when it is already there. After a failure the changes are still in memory, so save() can be
    // called again.
    if (QFileInfo(filePath()).absoluteDir().mkpath(QStringLiteral(".")) && m_file->save())
        return true;
    if (error)
        *error = failed;
    return false;
}

} // namespace sys
