#pragma once

#include <QPlainTextEdit>

namespace db { class DataSource; }

namespace ui {

class FieldLink;

// A text of many lines of a field of the current row (a memo).
class DBMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    DBMemo(db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

private:
    FieldLink *link_;
    bool showing_ = false;
};

} // namespace ui
