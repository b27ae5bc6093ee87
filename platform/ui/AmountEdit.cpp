#include "platform/ui/AmountEdit.h"

#include "platform/db/AmountText.h"
#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace ui {

AmountEdit::AmountEdit(QWidget *parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
    setDecimals(2);
    setRange(-999999999.99, 999999999.99);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
}

QString AmountEdit::refusal() const
{
    const QString text = cleanText();
    switch (db::readAmountText(text)) {
    case db::AmountReading::Amount: {
        const double amount = db::amountOfText(text);
        return amount < minimum() || amount > maximum() ? QStringLiteral("Error en monto") : QString();
    }
    case db::AmountReading::DecimalComma: return db::decimalCommaMessage(text);
    case db::AmountReading::NotAnAmount: break;
    }
    return QStringLiteral("Error en monto");
}

// Every text is kept while it is typed; only an amount within the range becomes the value.
QValidator::State AmountEdit::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    if (text.isEmpty() || db::readAmountText(text) != db::AmountReading::Amount)
        return QValidator::Intermediate;
    const double amount = db::amountOfText(text);
    return amount < minimum() || amount > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
}

double AmountEdit::valueFromText(const QString &text) const
{
    return db::amountOfText(text);
}

// The spin box's own fixup drops what it does not understand; the text stays as typed.
void AmountEdit::fixup(QString &) const
{
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !refusal().isEmpty()) {
        tell();
        return event->accept();
    }
    // An emptied box is 0, as the user meant.
    if (enter && cleanText().trimmed().isEmpty())
        setValue(0);
    QDoubleSpinBox::keyPressEvent(event);
}

void AmountEdit::focusInEvent(QFocusEvent *event)
{
    qApp->installEventFilter(this);
    QDoubleSpinBox::focusInEvent(event);
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    const bool toAnotherWindow = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (toAnotherWindow || telling_)
        return QDoubleSpinBox::focusOutEvent(event);
    if (!refusal().isEmpty())
        return tell();
    if (cleanText().trimmed().isEmpty())
        setValue(0);
    qApp->removeEventFilter(this);
    QDoubleSpinBox::focusOutEvent(event);
}

// A press elsewhere in the window while the text is refused is told and goes nowhere. A press
// that gave the focus to another control was told when the focus left the box.
bool AmountEdit::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!press || !widget || telling_ || widget->window() != window() || widget == this || isAncestorOf(widget)
        || refusal().isEmpty())
        return QDoubleSpinBox::eventFilter(watched, event);
    if (!toldJustNow_)
        tell();
    return true;
}

void AmountEdit::tell()
{
    const QString text = lineEdit()->text();
    telling_ = true;
    showInvalidInput(refusal());
    telling_ = false;
    toldJustNow_ = true;
    QTimer::singleShot(0, this, [this] { toldJustNow_ = false; });
    lineEdit()->setText(text);
    setFocus();
    selectAll();
}

} // namespace ui
