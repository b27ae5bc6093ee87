/*
 * Makes reads fail on the test server, by locking one table from another session or by shutting
 * the whole database, and checks what the program tells of it. The constructor sets up one of the
 * two failures and the destructor undoes either. The server is back at that point but the program
 * may not be, so a test polls for its reconnection before it goes on.
 */
#include "tests/LecturaQueFalla.h"

#include "tests/TestEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Far longer than the program waits for a table: the hold ends when the test lets it go.
constexpr double SegundosRetenida = 600;

} // namespace

LecturaQueFalla::LecturaQueFalla(const QString &carpetaDatos, const QByteArray &tabla)
    : servidor_(TestEngine::addressOf(carpetaDatos).database)
{
    if (!tabla.isEmpty()) {
        servidor_.holdTable(tabla, SegundosRetenida);
        return;
    }
    // Shut first, so that a session ended by the next call cannot connect again.
    servidor_.allowConnections(false);
    servidor_.endOtherSessions();
}

LecturaQueFalla::~LecturaQueFalla()
{
    // Done for both kinds of failure: reopening a database that was never shut changes nothing.
    servidor_.allowConnections(true);
    // Ending the holding session lets its table go; the program's own session starts again at
    // its next read.
    servidor_.endOtherSessions();
}

QList<FallaEsperada> FallasDePropietarioYEdificio(const QString &propietario, const QString &edificio)
{
    return {{"sin servidor", {}, QStringLiteral("No se pudo leer el propietario %1: ").arg(propietario)},
            {"el edificio retenido por otra sesión", "edificio", QStringLiteral("No se pudo leer el edificio %1: ").arg(edificio)}};
}

::testing::AssertionResult DiceQueNoSePudoLeer(const QString &texto, const QString &comienzo)
{
    // Only the two ends are compared, so the reason told between them may vary.
    if (texto.startsWith(comienzo) && texto.endsWith(QString::fromUtf8("\rNo se cambió ningún dato.")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << texto.toStdString() << "\" does not tell \"" << comienzo.toStdString()
                                         << "...\" and that no data changed";
}

::testing::AssertionResult ElProgramaVuelveAlServidor(db::Database &base)
{
    const QDeadlineTimer plazo(60000);
    while (base.serverAway() && !plazo.hasExpired()) {
        // Lets the program's own events run on this thread during the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    if (!base.serverAway())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program did not reach the server again within a minute";
}
