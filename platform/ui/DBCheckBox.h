#pragma once

#include <QCheckBox>

namespace db { class DataSource; }

namespace ui {

class FieldLink;

// A logical field of the current row; an empty field shows unchecked.
class DBCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    DBCheckBox(const QString &text, db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

private:
    FieldLink *link_;
};

} // namespace ui
