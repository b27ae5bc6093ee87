#pragma once

#include <QTextEdit>

namespace db { class DataSource; }
namespace ui { class FieldLink; }

// A rich-text edit of a formatted-memo field of the current row: shows the field's RTF (a text
// that is no RTF as it stands) and writes back, as RTF, what the user changes.
class MemoRtf : public QTextEdit
{
    Q_OBJECT
public:
    MemoRtf(db::DataSource *origen, const QString &campo, QWidget *padre = nullptr);

private:
    ui::FieldLink *enlace_;
    bool mostrando_ = false;
};
