#include "platform/ui/AmountEdit.h"

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/Field.h"
#include "platform/db/storage/AmountText.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>

namespace ui {

AmountEdit::AmountEdit(QWidget *parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
    setDecimals(2);
    setRange(-db::MoneyLimit, db::MoneyLimit);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    connect(lineEdit(), &QLineEdit::textChanged, this, &AmountEdit::shownTextChanged);
}

namespace {

// Why `text` cannot be the amount of `box`; empty when it can. The value is the amount shown, so
// a text with more decimals than the box shows is refused rather than rounded.
QString refusalOf(const QDoubleSpinBox &box, const QString &text, bool nonNegative)
{
    if (const QString refusal = db::amountTextRefusal(text, box.decimals()); !refusal.isEmpty())
        return refusal;
    const double amount = db::amountOfText(text);
    if (nonNegative && amount < 0)
        return db::negativeValueMessage(text.trimmed());
    if (amount >= box.minimum() && amount <= box.maximum())
        return QString();
    return db::ColumnRule::amountRangeMessage(text.trimmed(), box.minimum(), box.maximum());
}

} // namespace

void AmountEdit::takeRulesOf(const db::Field &field)
{
    nonNegative_ = field.isNonNegative();
}

QString AmountEdit::refusal() const
{
    if (isReadOnly())
        return QString();
    if (cleanText().trimmed().isEmpty())
        return emptyIsZero_ ? QString() : emptyRefusal();
    return refusalOf(*this, cleanText(), nonNegative_);
}

QString AmountEdit::emptyRefusal()
{
    return QStringLiteral("Falta el importe: la casilla no puede quedar vacía.");
}

// Every text is kept while it is typed; only an amount the box takes becomes the value.
QValidator::State AmountEdit::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    return text.isEmpty() || !refusalOf(*this, text, nonNegative_).isEmpty() ? QValidator::Intermediate
                                                                             : QValidator::Acceptable;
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
    // An emptied box that may be so is 0, as the user meant.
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
    const bool refused = !refusal().isEmpty();
    if (refused && !toAnotherWindow && !telling_ && !toldAlready())
        return tell();
    if (toAnotherWindow || telling_ || refused) {
        // The spin box would put back the last amount it took: while another window is up (the
        // message telling the refusal among them), and when the user goes to another control once
        // the refusal was told, the box keeps showing what was typed; and it keeps watching the
        // window's acts.
        const QString shown = lineEdit()->text();
        QDoubleSpinBox::focusOutEvent(event);
        if (refused && lineEdit()->text() != shown)
            lineEdit()->setText(shown);
        return;
    }
    if (cleanText().trimmed().isEmpty())
        setValue(0);
    qApp->removeEventFilter(this);
    QDoubleSpinBox::focusOutEvent(event);
}

namespace {

// A command that closes its window without acting on anything typed in it.
bool closesWithoutActing(const QWidget &widget)
{
    return isDeclared(&widget, Command::LeavesWithoutActing);
}

bool isEnter(const QEvent &event)
{
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool AmountEdit::actsOnTheAmount(const QWidget &widget, const QEvent &event) const
{
    const bool command = qobject_cast<const QPushButton *>(&widget) || qobject_cast<const QToolButton *>(&widget);
    if (event.type() == QEvent::KeyPress) {
        // Enter in a text of several lines starts a new line.
        if (isEnter(event))
            return !qobject_cast<const QPlainTextEdit *>(&widget) && !qobject_cast<const QTextEdit *>(&widget);
        return command && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Space;
    }
    return command;
}

// While the text is refused, the first way of leaving the box is told and goes nowhere; then only
// what acts on the amount is (see the class comment). A press that gave the focus to another
// control was told when the focus left the box.
bool AmountEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool key = event->type() == QEvent::KeyPress;
    if ((!press && !key) || !widget || telling_ || widget->window() != window() || refusal().isEmpty())
        return QDoubleSpinBox::eventFilter(watched, event);
    if (closesWithoutActing(*widget)) {
        // The user leaves without the amount: nothing more is told, on the way out either.
        told_ = true;
        toldText_ = lineEdit()->text();
        return QDoubleSpinBox::eventFilter(watched, event);
    }
    // Enter on a refused text is told before the window sees it: a window that acts on Enter
    // would act on the last amount taken, not on the one shown.
    if (watched == this && key && isEnter(*event)) {
        tell();
        return true;
    }
    if (widget == this || isAncestorOf(widget) || (key && !toldAlready()))
        return QDoubleSpinBox::eventFilter(watched, event);
    if (toldAlready() && !actsOnTheAmount(*widget, *event))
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
    told_ = true;
    toldText_ = text;
    toldJustNow_ = true;
    QTimer::singleShot(0, this, [this] { toldJustNow_ = false; });
    lineEdit()->setText(text);
    setFocus();
    selectAll();
}

} // namespace ui
