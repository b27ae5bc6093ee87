#pragma once

#include <QLineEdit>
#include <QPointer>

namespace db { class DataSource; class Table; }

namespace ui {

class FieldLink;

// A one-line edit of a field of the current row: shows the field's display text and writes what
// the user types. A text the field cannot take ("1x5" for a number) is not written: the edit
// keeps it and the focus, says so when the user leaves it, and the row is not posted until the
// text is mended or the edit cancelled: a click elsewhere in the window is told and goes nowhere.
class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    FieldLink *link() const { return link_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void typed(const QString &text);
    void hold(const QString &refusal);
    void letGo();
    // Tells the user why the text was not taken and gives the edit back the focus.
    void tell();
    void left();

    FieldLink *link_;
    QString refusal_;            // why the text on screen is not in the row; empty when it is
    QPointer<db::Table> heldOn_; // the table whose post waits on that text
    bool told_ = false;          // told on leaving: the post the same click starts refuses silently
    bool telling_ = false;
    bool toldJustNow_ = false;   // the event that told is still being handled
};

} // namespace ui
