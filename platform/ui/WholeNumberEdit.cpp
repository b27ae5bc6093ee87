#include "platform/ui/WholeNumberEdit.h"

#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace ui {

WholeNumberEdit::WholeNumberEdit(QWidget *parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::inputRejected, this, &WholeNumberEdit::inputRejected);
}

QString WholeNumberEdit::refusal(const QString &text) const
{
    const QString shown = text.trimmed();
    if (const QString message = invalidInputMessage(db::FieldType::Integer, shown); !message.isEmpty())
        return message;
    return QStringLiteral("'%1' no cabe en la casilla: admite de %2 a %3.").arg(shown).arg(minimum()).arg(maximum());
}

// A key typed that the box cannot take simply does not show, but for a digit that would take the
// number past the box's range, which is told once (the number typed is not cut to its first digits
// without a word); a paste (by its keys too) is told.
void WholeNumberEdit::keyPressEvent(QKeyEvent *event)
{
    typing_ = !event->matches(QKeySequence::Paste) && !event->text().isEmpty();
    QLineEdit *line = lineEdit();
    const QString before = line->text();
    QString typed = before;
    if (typing_)
        typed.replace(line->hasSelectedText() ? line->selectionStart() : line->cursorPosition(), line->selectedText().size(),
                      event->text());
    QSpinBox::keyPressEvent(event);
    typing_ = false;
    bool whole = false;
    const qlonglong number = typed.trimmed().toLongLong(&whole);
    const bool digit = event->text().size() == 1 && event->text().at(0).isDigit();
    if (!digit || line->text() != before || !whole || (number >= minimum() && number <= maximum()) || typed == toldOf_)
        return;
    toldOf_ = typed;
    QTimer::singleShot(0, this, [this, message = refusal(typed)] {
        showInvalidInput(message);
        setFocus();
    });
}

void WholeNumberEdit::inputRejected()
{
    if (typing_)
        return;
    // Told once the line has put back what it had: the box is not in the middle of a change while
    // the message is up.
    QTimer::singleShot(0, this, [this, message = refusal(QApplication::clipboard()->text())] {
        showInvalidInput(message);
        setFocus();
    });
}

} // namespace ui
