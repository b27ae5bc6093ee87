#include "platform/ui/RecordCounter.h"

#include "platform/ui/CountText.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/db/storage/ServerWait.h"

#include <QWidget>

namespace ui {

RecordCounter::RecordCounter(db::DataSource *source, const QString &what, std::function<void(const QString &)> show,
                             QWidget *window)
    : QObject(window), source_(source), what_(what), show_(std::move(show)), window_(window)
{
    connect(source, &db::DataSource::dataChanged, this, [this](db::Field *field) {
        if (!field)
            updateLater();
    });
    connect(source, &db::DataSource::stateChanged, this, &RecordCounter::updateLater);
}

void RecordCounter::update()
{
    due_ = false;
    db::Table *table = source_->table();
    if (!table || !table->isOpen()) {
        show_(QString());
        return;
    }
    const bool onRow = !table->isEmpty() && table->state() != db::Table::State::Insert;
    const int position = onRow ? table->recNo() : 0;
    const int count = position < 0 ? -1 : table->recordCount();
    show_(countText(QStringLiteral("%1: %2/%3").arg(what_).arg(position), count));
}

void RecordCounter::updateLater()
{
    if (due_ || !window_->isVisible())
        return;
    due_ = true;
    // Shown by itself, after whatever changed the rows: a table another session holds is not
    // waited for (the count then shows no figures until the rows are read again).
    QMetaObject::invokeMethod(this, [this] {
        const db::ServerWait::NoLockWait noWait;
        if (due_ && window_->isVisible())
            update();
        due_ = false;
    }, Qt::QueuedConnection);
}

} // namespace ui
