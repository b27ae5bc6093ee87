#include "platform/ui/StoredValueTeller.h"

#include "platform/db/storage/StoredValueNotice.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

namespace ui {

namespace {

// How soon texts kept back by an open scope or a wait for the server are looked at again.
constexpr int RetryMs = 100;

QStringList &pending()
{
    static QStringList texts;
    return texts;
}

void tellPending()
{
    db::Error inside;
    if (db::Transaction::anyOpen() || db::ServerWait::refusedInsideWatcher(&inside)) {
        QTimer::singleShot(RetryMs, qApp, tellPending);
        return;
    }
    const QString text = pending().join(QLatin1Char('\n'));
    pending().clear();
    if (!text.isEmpty())
        MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), text, {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace

void tellStoredValuesOutOfRange()
{
    db::StoredValueNotice::setTeller([](const QString &message) {
        if (pending().isEmpty())
            QMetaObject::invokeMethod(qApp, tellPending, Qt::QueuedConnection);
        pending() << message;
    });
}

} // namespace ui
