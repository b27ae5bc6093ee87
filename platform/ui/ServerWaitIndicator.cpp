#include "platform/ui/ServerWaitIndicator.h"

#include "platform/db/storage/ServerWait.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ServerWaitRedraw.h"
#include "platform/ui/WindowInUse.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QThread>

#include <memory>

namespace ui {

namespace {

// Takes every click, key and wheel turn while a wait is shown: the program does not answer them.
class InputKeptOut : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->isInputEvent(); }
};

// Each click, key or wheel turn of the user begins an action: its waits are one for the user
// (db::ServerWait::beginAction()), whatever it sets off afterwards (the windows it opens, what they
// read as they are drawn), until the next.
class UserActions : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress: // not its release, which comes after what the key set off
        case QEvent::Wheel:
            if (event->spontaneous())
                db::ServerWait::beginAction();
            break;
        default:
            break;
        }
        return false;
    }
};

// Once: the user's actions are followed, and the count of a wait goes on only within one turn of
// the event loop.
void followUserActions()
{
    static UserActions *actions = nullptr;
    if (actions || !qApp)
        return;
    actions = new UserActions;
    actions->setParent(qApp);
    qApp->installEventFilter(actions);
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(qApp->thread()))
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, actions, [] { db::ServerWait::backToEventLoop(); });
}

struct Notice {
    QPointer<QLabel> label;
    std::unique_ptr<InputKeptOut> inputKeptOut;
    std::unique_ptr<BusyCursor> busy;
    std::unique_ptr<ServerWaitRedraw> redraw;
};

// The owners' updates that stand in for their timers during a wait.
struct KeptUpdated {
    QPointer<QObject> owner;
    std::function<void()> update;
};

QList<KeptUpdated> &keptUpdated()
{
    static QList<KeptUpdated> kept;
    return kept;
}

Notice &notice()
{
    static Notice notice;
    return notice;
}

bool onInterfaceThread()
{
    return qApp && QThread::currentThread() == qApp->thread();
}

void showWaited(qint64 waitedMs)
{
    if (waitedMs < ServerWaitIndicator::ShownAfterMs || !onInterfaceThread())
        return;
    Notice &shown = notice();
    if (!shown.label) {
        QWidget *window = windowInUse();
        if (!window)
            return;
        shown.label = new QLabel(window);
        shown.label->setObjectName(QStringLiteral("EsperaDelServidor"));
        shown.label->setStyleSheet(
            QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080; padding: 6px 12px; }"));
        shown.inputKeptOut = std::make_unique<InputKeptOut>();
        qApp->installEventFilter(shown.inputKeptOut.get());
        shown.busy = std::make_unique<BusyCursor>();
        shown.redraw = std::make_unique<ServerWaitRedraw>();
    }
    // A window resized meanwhile takes its new size before the notice is placed in it.
    shown.redraw->answer();
    QLabel *label = shown.label;
    label->setText(ServerWaitIndicator::text(waitedMs));
    label->adjustSize();
    const QWidget *window = label->parentWidget();
    label->move((window->width() - label->width()) / 2, window->height() - label->height() - 12);
    label->raise();
    label->show();
    QList<KeptUpdated> &kept = keptUpdated();
    kept.removeIf([](const KeptUpdated &k) { return !k.owner; });
    for (const KeptUpdated &k : std::as_const(kept))
        k.update();
    // Drawing only: whatever else is pending, posted or asked by the window system, waits for the
    // end of the wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void endShown()
{
    Notice &shown = notice();
    if (!shown.inputKeptOut || !onInterfaceThread())
        return;
    delete shown.label;
    shown.inputKeptOut.reset();
    shown.busy.reset();
    shown.redraw.reset();
    // A list drawn during the wait could not read its rows then.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

} // namespace

void ServerWaitIndicator::install()
{
    db::ServerWait::setWatcher({showWaited, endShown});
    followUserActions();
}

void ServerWaitIndicator::keepUpdated(QObject *owner, std::function<void()> update)
{
    keptUpdated().append({owner, std::move(update)});
}

const QLabel *ServerWaitIndicator::shown()
{
    return notice().label;
}

QString ServerWaitIndicator::text(qint64 waitedMs)
{
    return QStringLiteral("Esperando al servidor de datos… %1 s").arg((waitedMs + 500) / 1000);
}

} // namespace ui
