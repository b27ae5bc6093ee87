#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace db { class DataSource; class Field; class Table; }

namespace ui {

// What binds one data-aware control to one field of the current row of a data source: the control
// is shown afresh whenever the row moves or the field changes, and what the user types is written
// into the field, the table put into edit state first. A write of the control's own making does not
// show the control afresh (the user's cursor stays where it is).
class FieldLink : public QObject
{
    Q_OBJECT
public:
    // `mostrar` shows the field (null: no row or no field) in the control.
    FieldLink(db::DataSource *source, QString fieldName, std::function<void(db::Field *)> mostrar, QObject *parent);

    db::Table *table() const;
    db::Field *field() const;
    // Puts the table in edit state when it is browsing; false when it refuses. The control is not
    // shown afresh for it.
    bool edit();
    // Puts the table in edit state when it is browsing and writes `value` (a null value empties
    // the field). False, with the field unchanged, when the table refuses.
    bool write(const QVariant &value);
    // Shows the field again.
    void refresh();

private:
    QPointer<db::DataSource> source_;
    QString fieldName_;
    std::function<void(db::Field *)> mostrar_;
    bool writing_ = false;
};

} // namespace ui
