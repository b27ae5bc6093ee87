/*
 * Redirects a test to its own PostgreSQL server by changing PGHOST, which libpq reads when a
 * connection string names no host. The variable must change after the server starts and before
 * TableFixture::SetUp opens the folder.
 */
#include "OwnServerFixture.h"

#include "OtherConnection.h"

#include "tests/TestEngine.h"
#include "tests/support/EsperaDeProgramas.h"

#include <QCoreApplication>
#include <QProcess>

bool testServer(const QString &action, const QString &folder, bool durable)
{
    QStringList arguments{action, folder};
    if (durable && action == QLatin1String("start"))
        arguments << QStringLiteral("durable");
    QProcess script;
    script.start(testServerScript(), arguments);
    return Termina(script) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

void OwnServerFixture::SetUp()
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "a server of the test's own";
    serverFolder = QStringLiteral("/tmp/quor-propio-%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(startServer());
    m_sharedServer = qgetenv("PGHOST");
    qputenv("PGHOST", serverFolder.toUtf8());
    TableFixture::SetUp();
}

bool OwnServerFixture::startServer()
{
    return testServer(QStringLiteral("start"), serverFolder, m_durable);
}

void OwnServerFixture::TearDown()
{
    // GoogleTest also runs TearDown after a skip in SetUp; an empty folder name means no server
    // was started.
    if (serverFolder.isEmpty())
        return;
    // The tables and the database are let go while their server still runs.
    tables.clear();
    database.reset();
    testServer(QStringLiteral("stop"), serverFolder);
    qputenv("PGHOST", m_sharedServer);
}
