#include "platform/ui/UnreadRowsNotice.h"

#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScopeCheck.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// How soon a notice kept back by an open scope or a wait for the server is looked at again.
constexpr int RetryMs = 100;

struct Noted {
    QPointer<QWidget> window;
    QString rows, reason;
    quint64 waitsBefore = 0; // userWaitsSoFar() when noted: a message since told the failure
};

QList<Noted> &pending()
{
    static QList<Noted> noted;
    return noted;
}

bool &scheduled()
{
    static bool flag = false;
    return flag;
}

void tellPending();

void tell(const QString &text)
{
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), text, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

// Another window's dialog is up: the read came with that dialog's work, whose own message tells it.
bool toldByAnother(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window;
}

// Told after what is pending now (a posted event, not a timer: re-reads that keep the program busy
// post events one after another, and a timer would wait behind all of them), or `ms` later.
void schedule(int ms)
{
    scheduled() = true;
    if (ms > 0)
        QTimer::singleShot(ms, qApp, tellPending);
    else
        QMetaObject::invokeMethod(qApp, tellPending, Qt::QueuedConnection);
}

void tellPending()
{
    scheduled() = false;
    db::Error inside;
    if (db::Transaction::anyOpen() || db::ServerWait::refusedInsideWatcher(&inside))
        return schedule(RetryMs);
    QStringList rows, reasons;
    for (const Noted &noted : std::as_const(pending())) {
        if (toldByAnother(noted.window) || userWaitsSoFar() != noted.waitsBefore)
            continue;
        if (!rows.contains(noted.rows))
            rows << noted.rows;
        if (!noted.reason.isEmpty() && !reasons.contains(noted.reason))
            reasons << noted.reason;
    }
    pending().clear();
    if (rows.isEmpty())
        return;
    const QString text = rows.join(QStringLiteral("\r\r"))
        + (reasons.isEmpty() ? QString() : QStringLiteral("\n\n") + reasons.join(QStringLiteral("\n")));
    tell(text);
}

} // namespace

void UnreadRowsNotice::note(QWidget *window, const QString &rows, const QString &reason)
{
    // While its window opens, what a list could not read goes into the opening's one box at once.
    auto *form = qobject_cast<FormBase *>(window);
    const QString text = rows + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason);
    if (form && !toldByAnother(form)
        && form->runAsPartOfOpening([text] { tell(text); }))
        return;
    pending().append({window, rows, reason, userWaitsSoFar()});
    if (!scheduled())
        schedule(0);
}

} // namespace ui
