// What the user's box says of a failure of the server or its line: libpq's and the server's words
// in Spanish, without libpq's guesses, and the server named.
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"

#include "platform/db/storage/PostgresDetail.h"
#include "platform/db/storage/PostgresError.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

namespace {

// Each case compares the whole translation, so leftover English or a libpq hint fails it. Two
// messages in one text are joined with "; ", as in the administrator case; words not in the table
// are quoted inside a Spanish sentence, and an empty text stays empty.
TEST(PostgresDetail, LibpqsAndTheServersWordsAreSaidInSpanishWithoutItsGuesses)
{
    const struct {
        const char *words;
        const char *spanish;
    } cases[] = {
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n"
         "\tbefore or while processing the request.\n",
         "la conexión con el servidor se cerró sin aviso"},
        {"no connection to the server\n", "no hay conexión con el servidor"},
        {"timeout expired", "se agotó el tiempo de espera"},
        {"connection to server on socket \"/tmp/x/.s.PGSQL.5999\" failed: No such file or directory\n"
         "\tIs the server running locally and accepting connections on that socket?\n",
         "no hay ningún servidor de datos en marcha en ese equipo y puerto"},
        {"connection to server at \"10.0.0.9\", port 5432 failed: Connection refused\n"
         "\tIs the server running on that host and accepting TCP/IP connections?\n",
         "el equipo del servidor rechazó la conexión: el servidor de datos no está en marcha o no atiende en ese puerto"},
        {"connection to server on socket \"/tmp/x/.s.PGSQL.5432\" failed: FATAL:  database \"oficina\" is not currently "
         "accepting connections\n",
         "la base de datos \"oficina\" no admite conexiones por ahora"},
        {"FATAL:  terminating connection due to administrator command\nserver closed the connection unexpectedly\n"
         "\tThis probably means the server terminated abnormally\n\tbefore or while processing the request.\n",
         "el administrador del servidor terminó la sesión; la conexión con el servidor se cerró sin aviso"},
        {"could not receive data from server: Connection reset by peer\n", "la conexión con el servidor se cortó"},
        {"something the table does not know", "el servidor respondió «something the table does not know»"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::PostgresDetail::inSpanish(QString::fromUtf8(c.words)).toStdString(), std::string(c.spanish)) << c.words;
}

// A line the network closed: the box names the server and says in Spanish what happened, not
// that the server ended abnormally.
TEST(PostgresDetail, ALineClosedIsToldInSpanishNamingTheServer)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's line can close";
    const db::ServerAddress address = TestEngine::freshDatabase();
    // Only the database is named here: libpq takes the host and port from PGHOST and PGPORT, the
    // same variables the expected message is built from.
    pg_conn *session = PQconnectdb(("dbname=" + address.database.toUtf8()).constData());
    ASSERT_EQ(PQstatus(session), CONNECTION_OK);
    ASSERT_TRUE(ServerSide::cutNetwork(session));
    // libpq notices the cut only when it next uses the socket, so this query exists to fail. Its
    // result is dropped; what matters is the state it leaves in the session.
    PQclear(PQexec(session, "SELECT 1"));
    // Must come before PQfinish, which frees the session the message is built from.
    const QString message = db::lostConnectionError(session).message;
    PQfinish(session);
    // Only the start is compared, leaving the technical detail free to vary. The three values go
    // in through one arg call, so a "%" sequence inside a host name would not be taken for a later
    // placeholder.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Se perdió la conexión con el servidor de datos (servidor \"%1\", puerto %2, "
                                                  "base de datos \"%3\").\nDetalle técnico: ")
                                       .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT", QStringLiteral("5432")),
                                            address.database)))
        << message.toStdString();
    // The search covers the whole message, names included, so a host or database name holding one
    // of these words would fail it too. The Spanish "servidor" does not contain "server".
    for (const char *english : {"probably", "server", "connection", "terminated"})
        EXPECT_FALSE(message.contains(QString::fromLatin1(english))) << message.toStdString();
}

} // namespace
