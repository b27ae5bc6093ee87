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

// A key typed that the box cannot take simply does not show; a paste (by its keys too) is told.
void WholeNumberEdit::keyPressEvent(QKeyEvent *event)
{
    typing_ = !event->matches(QKeySequence::Paste) && !event->text().isEmpty();
    QSpinBox::keyPressEvent(event);
    typing_ = false;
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
