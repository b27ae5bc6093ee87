#pragma once

#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace db { class DataSource; class Table; }

namespace ui {

class FieldLink;

// A one-line edit of a field of the current row: shows the field's display text and writes what
// the user types. A text the field cannot take ("1x5" for a number), or one the window's rule
// refuses, is not written: the edit keeps it and the focus, says so when the user leaves it, and
// the row is not posted until the text is mended or the edit cancelled: a click elsewhere in the
// window is told and goes nowhere. Meanwhile the field holds what the edit showed before the text
// was typed, never the first keys of it that the field could take ("1" of "1,5"), so a way out
// that drops the text (Esc) and then stores the row stores what was there. Cancelling always works and drops the text: a click on a
// button is told only once the button has acted and the text is still held (a "Cancelar" that
// cancels the row hears nothing), and Esc drops the text before the window takes the key.
class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    // Why a text that converts (`value`, of the field's kind) is refused all the same; empty when
    // it is taken.
    using InputRule = std::function<QString(const QVariant &value, const QString &text)>;

    DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    FieldLink *link() const { return link_; }
    void setInputRule(InputRule rule) { rule_ = std::move(rule); }
    // Tells now why the text on screen is not in the row, when one is held, and gives the edit the
    // focus, as leaving it would; not again for the click that asked. Whether one was held: a window
    // checks what the user sees before it checks the row.
    bool tellHeld();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void typed(const QString &text);
    void hold(const QString &refusal);
    void letGo();
    // Tells the user why the text was not taken and gives the edit back the focus.
    void tell();
    void left();
    // The button the focus left for has acted: a text still held is told now.
    void afterClick();

    FieldLink *link_;
    InputRule rule_;
    QMetaObject::Connection awaitedClick_; // the button whose click is waited for before telling
    bool toldSinceLeft_ = false;
    QVariant shown_;             // the field's value when the edit last showed it
    QString refusal_;            // why the text on screen is not in the row; empty when it is
    QPointer<db::Table> heldOn_; // the table whose post waits on that text
    bool told_ = false;          // told on leaving: the post the same click starts refuses silently
    bool telling_ = false;
    bool toldJustNow_ = false;   // the event that told is still being handled
};

} // namespace ui
