#pragma once

#include <QLineEdit>

namespace db { class DataSource; }

namespace ui {

class FieldLink;

// A one-line edit of a field of the current row: shows the field's display text and writes what
// the user types (a number field takes a text only once it reads as a number).
class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    FieldLink *link() const { return link_; }

private:
    FieldLink *link_;
};

} // namespace ui
