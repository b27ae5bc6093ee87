/*
 * Counts each wait for the user and reports those that begin while a transaction is open. An
 * application-wide event filter passes modal windows to checkNoScopeOpen() as they show; the
 * counter and the handler are shared by the whole process.
 */
#include "platform/ui/ScopeCheck.h"

#include "platform/db/storage/Transaction.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

ScopeBreachHandler &installedHandler()
{
    static ScopeBreachHandler handler;
    return handler;
}

class ModalWindowCheck : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->isModal())
                checkNoScopeOpen(window->windowTitle());
        }
        // Lets the event through even after a breach, so the window still shows.
        return false;
    }
};

} // namespace

namespace {

quint64 &userWaits()
{
    static quint64 count = 0;
    return count;
}

} // namespace

quint64 userWaitsSoFar()
{
    return userWaits();
}

void checkNoScopeOpen(const QString &what)
{
    // Counted before the transaction test, so waits outside a transaction count too.
    ++userWaits();
    if (!db::Transaction::anyOpen())
        return;
    if (const ScopeBreachHandler &handler = installedHandler())
        handler(what);
    else
        qCritical("\"%s\" espera al usuario con una operación abierta, que retiene el bloqueo de escritura de la oficina",
                  qPrintable(what));
}

ScopeBreachHandler setScopeBreachHandler(ScopeBreachHandler handler)
{
    ScopeBreachHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

void drawWhileWorking()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void checkModalWindows(QApplication &application)
{
    // Each call adds another filter, so a second call would count every modal window twice.
    application.installEventFilter(new ModalWindowCheck(&application));
}

} // namespace ui
