/*
 * Checks how EngineConfig keeps aliases, folders and server addresses in a file that several
 * programs share. Changes stay in memory until save() writes them, and each start() reads the file
 * again, so a new start() plays the part of another program. Failures are injected through a hook
 * that applies to the whole class, not to one object, which is why it has to be cleared between
 * steps.
 */
#include "platform/sys/EngineConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using sys::EngineConfig;

namespace {

class EngineConfigTest : public ::testing::Test
{
protected:
    // Clears the hook even when an assertion ends a test halfway, so that its failures do not leak
    // into the next test.
    void TearDown() override { EngineConfig::setFailureHook({}); }

    std::unique_ptr<EngineConfig> start()
    {
        QString error;
        auto config = EngineConfig::start(m_file, &error);
        EXPECT_TRUE(config) << error.toStdString();
        return config;
    }

    QTemporaryDir m_dir;
    // Built from m_dir, so it must be declared after it. Neither the file nor the Quor folder
    // exists at first: starting has to accept that, and saving has to create the folder.
    QString m_file = m_dir.filePath(QStringLiteral("Quor/engine.cfg"));
};

} // namespace

TEST_F(EngineConfigTest, AnAliasSavedByOneProgramIsWhatTheNextOneFinds)
{
    auto quor = start();
    EXPECT_FALSE(quor->aliasExists(QStringLiteral("Quor")));
    ASSERT_TRUE(quor->addStandardAlias(QStringLiteral("Quor"), QStringLiteral("/datos/Tablas"), QStringLiteral("PARADOX")));
    quor->setNetworkDir(QStringLiteral("/red/Net"));
    quor->setPrivateDir(QStringLiteral("/local/Private"));
    QString error;
    ASSERT_TRUE(quor->save(&error)) << error.toStdString();

    auto reclamos = start();
    // Aliases are found in any case, while aliasNames() gives the spelling they were added with.
    EXPECT_TRUE(reclamos->aliasExists(QStringLiteral("QUOR")));
    EXPECT_EQ(reclamos->aliasNames(), QStringList{QStringLiteral("Quor")});
    EXPECT_EQ(reclamos->aliasPath(QStringLiteral("quor")), QStringLiteral("/datos/Tablas"));
    EXPECT_EQ(reclamos->aliasDriver(QStringLiteral("Quor")), QStringLiteral("PARADOX"));
    EXPECT_EQ(reclamos->networkDir(), QStringLiteral("/red/Net"));
    EXPECT_EQ(reclamos->privateDir(), QStringLiteral("/local/Private"));
    ASSERT_TRUE(reclamos->setAliasPath(QStringLiteral("Quor"), QStringLiteral("/otra/Tablas")));
    ASSERT_TRUE(reclamos->save());

    EXPECT_EQ(start()->aliasPath(QStringLiteral("Quor")), QStringLiteral("/otra/Tablas"));
    // A name that differs only in case counts as a duplicate, and the message quotes it as the
    // caller typed it.
    EXPECT_FALSE(reclamos->addStandardAlias(QStringLiteral("quor"), QStringLiteral("/x"), QStringLiteral("PARADOX"), &error));
    EXPECT_EQ(error, QStringLiteral("El alias \"quor\" ya existe."));
    EXPECT_FALSE(reclamos->setAliasPath(QStringLiteral("Otro"), QStringLiteral("/x"), &error));
    EXPECT_EQ(error, QStringLiteral("No existe el alias \"Otro\"."));
}

// Each pass makes one operation fail, then reads the file again to see that the alias saved at the
// beginning is still there with its old path.
TEST_F(EngineConfigTest, InjectedFailuresAreReportedAndChangeNothing)
{
    auto first = start();
    first->addStandardAlias(QStringLiteral("Quor"), QStringLiteral("/datos"), QStringLiteral("PARADOX"));
    ASSERT_TRUE(first->save());

    for (auto point : {EngineConfig::FailurePoint::AddAlias, EngineConfig::FailurePoint::ChangeAlias,
                       EngineConfig::FailurePoint::Save, EngineConfig::FailurePoint::Start}) {
        EngineConfig::setFailureHook([point](EngineConfig::FailurePoint p) { return p == point; });
        QString error;
        bool ok = true;
        if (point == EngineConfig::FailurePoint::Start) {
            ok = EngineConfig::start(m_file, &error) != nullptr;
        } else {
            // The Save pass also changes the path. That change succeeds in memory, and the result
            // is then replaced by that of the failing save.
            ok = point == EngineConfig::FailurePoint::AddAlias
                ? first->addStandardAlias(QStringLiteral("Reclamos"), QStringLiteral("/r"), QStringLiteral("PARADOX"), &error)
                : first->setAliasPath(QStringLiteral("Quor"), QStringLiteral("/nuevo"), &error);
            if (point == EngineConfig::FailurePoint::Save)
                ok = first->save(&error);
        }
        EXPECT_FALSE(ok) << int(point);
        EXPECT_FALSE(error.isEmpty()) << int(point);
        // Must come before the next start(), which the Start pass would otherwise make fail too.
        EngineConfig::setFailureHook({});
        auto onDisk = start();
        EXPECT_EQ(onDisk->aliasNames(), QStringList{QStringLiteral("Quor")}) << int(point);
        EXPECT_EQ(onDisk->aliasPath(QStringLiteral("Quor")), QStringLiteral("/datos")) << int(point);
    }
    EXPECT_TRUE(first->save()); // the change held in memory is written once saving works again
    EXPECT_EQ(start()->aliasPath(QStringLiteral("Quor")), QStringLiteral("/nuevo"));
}

TEST_F(EngineConfigTest, AFileThatCannotBeReadKeepsTheEngineFromStarting)
{
    QString error;
    // A folder exists but cannot be read as a file. Unlike a missing file, which gives an empty
    // configuration, this is an error.
    EXPECT_FALSE(EngineConfig::start(m_dir.path(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede leer el archivo de configuración")));
}

TEST_F(EngineConfigTest, TheEnvironmentNamesTheFileForTests)
{
    qputenv("QUOR_ENGINE_CONFIG", m_file.toUtf8());
    EXPECT_EQ(EngineConfig::defaultFilePath(), m_file);
    // Removed again so that the default path is computed without it, here and in later tests.
    qunsetenv("QUOR_ENGINE_CONFIG");
    EXPECT_TRUE(EngineConfig::defaultFilePath().endsWith(QStringLiteral("/Quor/engine.cfg")));
}

TEST_F(EngineConfigTest, AnAliasKeepsItsServerWithoutAPasswordAndCanGoBackToItsFolder)
{
    auto quor = start();
    ASSERT_TRUE(quor->addStandardAlias(QStringLiteral("Quor"), QStringLiteral("/datos/Tablas"), QStringLiteral("PARADOX")));
    // An alias without a server gives an empty optional, not an address with blank fields.
    EXPECT_FALSE(quor->aliasServer(QStringLiteral("Quor")));
    const sys::ServerAddress servidor{QStringLiteral("db.oficina"), 5433, QStringLiteral("quor"), QStringLiteral("ana")};
    ASSERT_TRUE(quor->setAliasServer(QStringLiteral("Quor"), servidor));
    ASSERT_TRUE(quor->save());
    EXPECT_EQ(start()->aliasServer(QStringLiteral("Quor")), servidor);
    // Setting a server leaves the folder path stored, so the alias can return to it later.
    EXPECT_EQ(start()->aliasPath(QStringLiteral("Quor")), QStringLiteral("/datos/Tablas"));
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks for the text in any case, which covers key names such as Password.
    EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("pass"), Qt::CaseInsensitive));

    // std::nullopt takes the server away; the alias itself and its driver remain.
    ASSERT_TRUE(quor->setAliasServer(QStringLiteral("Quor"), std::nullopt));
    ASSERT_TRUE(quor->save());
    EXPECT_FALSE(start()->aliasServer(QStringLiteral("Quor")));
    EXPECT_EQ(start()->aliasDriver(QStringLiteral("Quor")), QStringLiteral("PARADOX"));
    QString error;
    EXPECT_FALSE(quor->setAliasServer(QStringLiteral("Otro"), servidor, &error));
    EXPECT_EQ(error, QStringLiteral("No existe el alias \"Otro\"."));
}
