#pragma once

#include "TableFixture.h"

#include <QByteArray>
#include <QString>

// Runs the suite's test server script: `action` ("start", "stop", "crash") on the server kept in
// `folder`; `durable` starts it with the settings an office's server runs with. True when the
// script ended well.
bool testServer(const QString &action, const QString &folder, bool durable = false);

// The folder's tables on a PostgreSQL server of the test's own, started before it and stopped
// after it: what the test measures or breaks there meets no other test's commits and breaks no
// other test. On the embedded engine the test is skipped.
class OwnServerFixture : public TableFixture
{
protected:
    explicit OwnServerFixture(bool durable = false) : m_durable(durable) {}
    void SetUp() override;
    void TearDown() override;
    // Starts the test's server (again, after a crash) with the settings it was first started with.
    bool startServer();

    QString serverFolder;

private:
    bool m_durable;
    QByteArray m_sharedServer;
};
