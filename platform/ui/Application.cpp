/*
 * Catches exceptions where events are dispatched, turns them into text and queues an error box, so
 * the event loop carries on. notify() picks the text by exception type and passes it to
 * tellLater(), which posts the box. interruptedMessage() supplies the wording.
 */
#include "platform/ui/Application.h"

#include "platform/db/Abort.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowInUse.h"

#include <exception>

namespace ui {

namespace {

// Told after the event, from the loop itself: the handler that threw may have been inside
// another box or a window's opening.
void tellLater(const QString &what)
{
    const QString text = Application::interruptedMessage(what);
    // The text is captured by value, since this function has returned by the time the queued call
    // runs.
    QMetaObject::invokeMethod(
        qApp, [text] { MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), text, {{Answer::Ok, QStringLiteral("Aceptar")}}}); },
        Qt::QueuedConnection);
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    followWindowsInUse();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        tellLater(QString::fromUtf8(error.what()));
    } catch (const db::Abort &abort) {
        tellLater(abort.message);
    } catch (...) {
        tellLater(QString());
    }
    return false;
}

QString Application::interruptedMessage(const QString &what)
{
    // A blank cause, as from catch (...), gets the sentence without a colon; "disk full" gives
    // "Ocurrió un error inesperado: disk full."
    const QString cause = what.trimmed().isEmpty() ? QStringLiteral("Ocurrió un error inesperado.")
                                                   : QStringLiteral("Ocurrió un error inesperado: %1.").arg(what.trimmed());
    return cause + QStringLiteral("\nLa operación en curso se interrumpió y lo que no había llegado a guardarse no se "
                                  "guardó. El programa sigue abierto.");
}

} // namespace ui
