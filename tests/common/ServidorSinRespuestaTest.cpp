// What the user is told when the server that keeps a folder's tables refuses the programs: a
// server older than PostgreSQL 14, or a user that does not own the database. The message names the
// cause and its remedy, and does not send the user to check whether the server runs.
#include "common/ServidorSinRespuesta.h"

#include "tests/LoopbackListener.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

// A server older than PostgreSQL 14 as a new session meets it: it declines encryption and refuses
// the session for the first setting it does not know, as such a server does.
class OlderServer
{
public:
    OlderServer()
        : m_listener(listenOnLoopback())
    {
        EXPECT_GE(m_listener.socket, 0);
        m_serving = std::thread([this] {
            for (int session; (session = accept(m_listener.socket, nullptr, nullptr)) >= 0; close(session))
                refuse(session);
        });
    }
    ~OlderServer()
    {
        shutdown(m_listener.socket, SHUT_RDWR); // ends the wait for the next session
        m_serving.join();
        close(m_listener.socket);
    }
    OlderServer(const OlderServer &) = delete;
    OlderServer &operator=(const OlderServer &) = delete;

    db::ServerAddress address() const
    {
        db::ServerAddress address;
        address.host = QStringLiteral("127.0.0.1");
        address.port = m_listener.port;
        address.database = QStringLiteral("oficina");
        return address;
    }

private:
    static bool receive(int session, char *into, qsizetype size)
    {
        for (qsizetype got = 0; got < size;) {
            const ssize_t read = recv(session, into + got, size_t(size - got), 0);
            if (read <= 0)
                return false;
            got += read;
        }
        return true;
    }

    static void refuse(int session)
    {
        constexpr quint32 SslRequest = 80877103;
        constexpr quint32 GssRequest = 80877104;
        for (;;) {
            quint32 header[2];
            if (!receive(session, reinterpret_cast<char *>(header), sizeof header))
                return;
            const quint32 length = ntohl(header[0]);
            const quint32 code = ntohl(header[1]);
            if (length == sizeof header && (code == SslRequest || code == GssRequest)) {
                send(session, "N", 1, 0);
                continue;
            }
            QByteArray parameters(qsizetype(length) - qsizetype(sizeof header), '\0');
            if (!receive(session, parameters.data(), parameters.size()))
                return;
            QByteArray fields;
            for (const QByteArray &field : {QByteArray("SFATAL"), QByteArray("VFATAL"), QByteArray("C42704"),
                                            QByteArray("Munrecognized configuration parameter \"client_connection_check_interval\"")})
                fields += field + '\0';
            fields += '\0';
            const quint32 size = htonl(quint32(sizeof(quint32) + fields.size()));
            const QByteArray refusal = 'E' + QByteArray(reinterpret_cast<const char *>(&size), sizeof size) + fields;
            send(session, refusal.constData(), size_t(refusal.size()), 0);
            return;
        }
    }

    LoopbackListener m_listener;
    std::thread m_serving;
};

class ServidorQueRechaza : public ::testing::Test
{
protected:
    // The tables of `carpeta` are kept at `address`.
    void keepAt(const QTemporaryDir &carpeta, const db::ServerAddress &address)
    {
        kept.insert(QDir::cleanPath(QFileInfo(carpeta.path()).absoluteFilePath()), address);
        db::setServerResolver([this](const QString &folder) {
            return kept.contains(folder) ? std::optional<db::ServerAddress>(kept.value(folder)) : std::nullopt;
        });
    }

    QHash<QString, db::ServerAddress> kept;
    TestEngine::EngineComesBack comesBack; // goes first, and the resolver with it
};

TEST_F(ServidorQueRechaza, AServerOlderThan14IsNamedAsSuch)
{
    OlderServer older;
    QTemporaryDir carpeta;
    keepAt(carpeta, older.address());
    const QString told = ServidorSinRespuesta(carpeta.path());
    EXPECT_TRUE(told.startsWith(QStringLiteral("El servidor de datos es de una versión anterior a la 14 de PostgreSQL")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("actualizarlo a PostgreSQL 14 o posterior"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("puerto %1").arg(older.address().port))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("esté en marcha"))) << told.toStdString();
}

// A user that does not own the database cannot make the programs' tables in a new one, nor write
// the commits' tokens in one its owner prepared: it cannot open the data, and is told why.
TEST_F(ServidorQueRechaza, AUserThatDoesNotOwnTheDatabaseIsToldItCannotWriteIt)
{
    if (qEnvironmentVariableIsEmpty("PGHOST"))
        GTEST_SKIP() << "no test server";
    struct Case {
        const char *name;
        bool preparedByTheOwner;
    };
    const QByteArray role = "lector_" + QByteArray::number(QCoreApplication::applicationPid());
    for (const Case c : {Case{"a new database", false}, Case{"a database its owner prepared", true}}) {
        SCOPED_TRACE(c.name);
        const db::ServerAddress owner = TestEngine::freshDatabase();
        ServerSide server(owner.database);
        server.value("CREATE ROLE " + role + " LOGIN");
        QTemporaryDir ownersFolder;
        keepAt(ownersFolder, owner);
        std::shared_ptr<db::Database> prepared;
        if (c.preparedByTheOwner) {
            prepared = db::Database::open(ownersFolder.path());
            ASSERT_TRUE(prepared);
        }

        db::ServerAddress notOwner = owner;
        notOwner.user = QString::fromLatin1(role);
        QTemporaryDir carpeta;
        keepAt(carpeta, notOwner);
        db::Error error;
        EXPECT_FALSE(db::Database::open(carpeta.path(), &error));
        const QString told = ServidorSinRespuesta(carpeta.path());
        EXPECT_TRUE(told.startsWith(QStringLiteral("El usuario \"%1\" no puede escribir en la base de datos \"%2\"")
                                        .arg(notOwner.user, owner.database)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("dueño de la base de datos"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("esté en marcha"))) << told.toStdString();
        server.value("DROP ROLE " + role);
    }
}

} // namespace
