#include "platform/ui/UnreadRowsNotice.h"

#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/Transaction.h"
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
    const QWidget *modal = QApplication::activeModalWidget();
    QStringList rows, reasons;
    for (const Noted &noted : std::as_const(pending())) {
        if ((modal && modal != noted.window) || userWaitsSoFar() != noted.waitsBefore)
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
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), text, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace

void UnreadRowsNotice::note(QWidget *window, const QString &rows, const QString &reason)
{
    pending().append({window, rows, reason, userWaitsSoFar()});
    if (!scheduled())
        schedule(0);
}

} // namespace ui
