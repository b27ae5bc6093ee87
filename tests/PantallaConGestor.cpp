/*
 * Starts an X server and then a window manager as child processes, and sets the environment so
 * that a QApplication created afterwards opens on that screen. iniciar() takes the steps in order,
 * each waiting until the one before it works. A step that fails goes through fallar(), which keeps
 * the reason for falta() and ends whatever had started. The processes and the reason are
 * function-local statics that these functions share.
 */
#include "PantallaConGestor.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace PantallaConGestor {

namespace {

// Long enough for a loaded machine; a server or a manager that takes longer is taken as missing.
constexpr int kArranqueMs = 60000;

// Null before iniciar() starts the server and again after terminar().
std::unique_ptr<QProcess> &servidor()
{
    static std::unique_ptr<QProcess> proceso;
    return proceso;
}

std::unique_ptr<QProcess> &gestor()
{
    static std::unique_ptr<QProcess> proceso;
    return proceso;
}

QString &motivo()
{
    static QString texto;
    return texto;
}

// Returns false so that iniciar() can return it directly; terminar() leaves the reason in place.
bool fallar(const QString &por)
{
    motivo() = por;
    terminar();
    return false;
}

// The display the server chose, which it writes once it accepts clients (-displayfd).
QString pantallaDelServidor(QProcess &xvfb)
{
    QByteArray escrito;
    const QDeadlineTimer plazo(kArranqueMs);
    // Reads on to the newline, since a first read of "9" may be the start of "99". For "99\n" the
    // result is ":99"; it is empty if the server exits or the time runs out first.
    while (!escrito.contains('\n') && xvfb.state() != QProcess::NotRunning && !plazo.hasExpired()) {
        xvfb.waitForReadyRead(200);
        escrito += xvfb.readAllStandardOutput();
    }
    return escrito.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(escrito.trimmed()) : QString();
}

// A window manager that runs has put its check window on the root window.
bool gestorEnMarcha(const QString &xprop)
{
    const QDeadlineTimer plazo(kArranqueMs);
    while (!plazo.hasExpired() && gestor()->state() != QProcess::NotRunning) {
        QProcess consulta;
        consulta.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        // xprop prints "window id" only when the property is set; until then it is asked again
        // every 100 ms.
        if (consulta.waitForFinished(kArranqueMs) && consulta.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

bool iniciar()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QStringList faltan;
    // All four are looked up before anything starts, so one message names every missing package.
    for (const auto &[programa, paquete] : {std::pair{xvfb, "xvfb"}, std::pair{openbox, "openbox"},
                                            std::pair{xprop, "x11-utils"}, std::pair{xdotool, "xdotool"}})
        if (programa.isEmpty())
            faltan << QString::fromLatin1(paquete);
    if (!faltan.isEmpty())
        return fallar(QStringLiteral("no window manager to test under: install ") + faltan.join(QLatin1Char(' ')));

    servidor() = std::make_unique<QProcess>();
    servidor()->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString pantalla = pantallaDelServidor(*servidor());
    if (pantalla.isEmpty())
        return fallar(QStringLiteral("Xvfb did not start"));
    // Set before the window manager and xprop start, because they inherit this environment.
    qputenv("DISPLAY", pantalla.toLocal8Bit());
    gestor() = std::make_unique<QProcess>();
    gestor()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gestor()->start(openbox, {});
    if (!gestorEnMarcha(xprop))
        return fallar(QStringLiteral("openbox did not start on ") + pantalla);
    // Set last, so that after a failure the platform variable keeps the value it had.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void terminar()
{
    // The manager goes first, being a client of the server's display.
    for (std::unique_ptr<QProcess> *proceso : {&gestor(), &servidor()}) {
        if (!*proceso)
            continue;
        (*proceso)->terminate();
        // terminate() only asks; a process still running after the wait is killed.
        if (!(*proceso)->waitForFinished(kArranqueMs))
            (*proceso)->kill();
        proceso->reset();
    }
}

QString falta()
{
    return motivo();
}

} // namespace PantallaConGestor
