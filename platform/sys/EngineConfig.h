#pragma once

#include "platform/sys/ServerAddress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace sys {

class IniFile;


// The database engine's configuration of this computer: the aliases (a name standing for a driver
// and a data folder) and the session's network-control and private folders. Every program of the
// system on the computer reads the same file, so an alias that one program re-points is what the
// next start of another finds. The file's fields are described in docs/engine-config.md.
//
// Changes are kept in memory until save(), as the engine does: adding or re-pointing an alias
// only changes this session.
class EngineConfig
{
public:
    // Points where tests make the engine fail, to check the messages of the start-up.
    enum class FailurePoint { Start, AddAlias, ChangeAlias, Save };

    // The configuration file of this computer: the file the environment variable
    // QUOR_ENGINE_CONFIG names, else "Quor/engine.cfg" in the user's configuration folder.
    static QString defaultFilePath();

    // Starts the engine on `filePath`: reads the configuration (a missing file is an empty one).
    // Null with `error` filled when the file exists but cannot be read.
    static std::unique_ptr<EngineConfig> start(const QString &filePath = defaultFilePath(),
                                               QString *error = nullptr);

    // While set, each operation asks the hook first; when it answers true the operation fails with
    // the engine's message and changes nothing. Pass an empty function to remove it.
    static void setFailureHook(std::function<bool(FailurePoint)> hook);

    ~EngineConfig();
    EngineConfig(const EngineConfig &) = delete;
    EngineConfig &operator=(const EngineConfig &) = delete;

    QString filePath() const;

    // Aliases are found without regard to case.
    bool aliasExists(const QString &name) const;
    QStringList aliasNames() const;
    // The alias's data folder; empty when there is no such alias.
    QString aliasPath(const QString &name) const;
    // The alias's driver ("PARADOX"); empty when there is no such alias.
    QString aliasDriver(const QString &name) const;

    // Adds a standard alias of `driver` on the folder `path`. Fails (false, `error` filled) when
    // the alias exists already.
    bool addStandardAlias(const QString &name, const QString &path, const QString &driver,
                          QString *error = nullptr);
    // Points an existing alias at `path`. Fails when there is no such alias.
    bool setAliasPath(const QString &name, const QString &path, QString *error = nullptr);
    // The server that keeps the tables of the alias's data folder (driver "POSTGRESQL"); none
    // when the folder keeps them in its own file.
    std::optional<ServerAddress> aliasServer(const QString &name) const;
    // Keeps the tables of an existing alias's data folder on `server`, or (none) back in the
    // folder's own file. Fails when there is no such alias.
    bool setAliasServer(const QString &name, const std::optional<ServerAddress> &server, QString *error = nullptr);

    QString networkDir() const;
    void setNetworkDir(const QString &folder);
    QString privateDir() const;
    void setPrivateDir(const QString &folder);

    // Writes the whole configuration file at once (the previous file stays intact on failure).
    bool save(QString *error = nullptr);

private:
    explicit EngineConfig(const QString &filePath);
    QString aliasSection(const QString &name) const;

    std::unique_ptr<IniFile> m_file;
};

} // namespace sys
