/*
 * Carries values both ways between a control and a field, which is looked up by name at each use
 * and is null while the table is closed. Data source signals lead to refresh(), which hands the
 * field to the control's callback; write() goes through edit() first, and both raise writing_ so
 * that signals arriving meanwhile do not show the control again.
 */
#include "platform/ui/FieldLink.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"

namespace ui {

FieldLink::FieldLink(db::DataSource *source, QString fieldName, std::function<void(db::Field *)> mostrar, QObject *parent)
    : QObject(parent), source_(source), fieldName_(std::move(fieldName)), mostrar_(std::move(mostrar))
{
    // A calculated or lookup field may follow any field of the row (a name looked up by a code).
    connect(source, &db::DataSource::dataChanged, this, [this](db::Field *changed) {
        const db::Field *shown = field();
        if (!writing_ && (!changed || changed == shown || (shown && shown->kind() != db::Field::Kind::Data)))
            refresh();
    });
    connect(source, &db::DataSource::stateChanged, this, [this] {
        if (!writing_)
            refresh();
    });
}

db::Table *FieldLink::table() const
{
    return source_ ? source_->table() : nullptr;
}

db::Field *FieldLink::field() const
{
    db::Table *t = table();
    return t && t->isOpen() ? t->findField(fieldName_) : nullptr;
}

bool FieldLink::edit()
{
    db::Table *t = table();
    // A non-null field also proves that t is non-null and open, which the calls below rely on.
    if (!field())
        return false;
    writing_ = true;
    const bool editing = t->state() == db::Table::State::Edit || t->state() == db::Table::State::Insert || t->edit();
    writing_ = false;
    return editing;
}

bool FieldLink::write(const QVariant &value)
{
    if (!edit())
        return false;
    // edit() has already lowered the flag, so it is raised again around the change of value.
    writing_ = true;
    db::Field *f = field();
    const bool written = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())
                             ? f->clear()
                             : f->setValue(value);
    writing_ = false;
    return written;
}

void FieldLink::refresh()
{
    db::Table *t = table();
    // A row being inserted counts even when the table reports itself empty.
    const bool fila = t && t->isOpen() && (t->state() == db::Table::State::Insert || !t->isEmpty());
    mostrar_(fila ? field() : nullptr);
}

} // namespace ui
