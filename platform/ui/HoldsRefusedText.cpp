#include "platform/ui/HoldsRefusedText.h"

#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace ui {

namespace {

bool isEnter(const QEvent &event)
{
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isEscape(const QEvent &event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}

} // namespace

template <class SpinBox> HoldsRefusedText<SpinBox>::HoldsRefusedText(QWidget *parent) : SpinBox(parent)
{
    // A value the box takes other than by a key typed into it (set by the window, a text taken as
    // the box is left) is the one a refused text puts back.
    QObject::connect(this, &SpinBox::valueChanged, this, [this](Value value) {
        if (!typing_ && !restoring_)
            beforeTyping_ = value;
    });
    beforeTyping_ = this->value();
    // A text typed again is a refusal to tell again, even one told before.
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] { told_ = false; });
}

template <class SpinBox> QString HoldsRefusedText<SpinBox>::refusal() const
{
    if (this->isReadOnly())
        return QString();
    const QString text = this->cleanText().trimmed();
    return text.isEmpty() ? emptiedRefusal() : refusalOf(text);
}

template <class SpinBox> QString HoldsRefusedText<SpinBox>::refusalOf(const QString &) const
{
    return QString();
}

template <class SpinBox> QString HoldsRefusedText<SpinBox>::emptiedRefusal() const
{
    return QString();
}

// Every text is kept while it is typed; only a number the box takes becomes the value, and an
// emptied box only when it is left.
template <class SpinBox> QValidator::State HoldsRefusedText<SpinBox>::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    return text.isEmpty() || !refusalOf(text).isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::fixup(QString &) const
{
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::keyPressEvent(QKeyEvent *event)
{
    const bool enter = isEnter(*event);
    if (enter && !refusal().isEmpty()) {
        tell();
        return event->accept();
    }
    if (enter && this->cleanText().trimmed().isEmpty())
        takeEmpty();
    // The arrows step to a value the box takes, as the window would set it.
    const int key = event->key();
    typing_ = key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown;
    SpinBox::keyPressEvent(event);
    typing_ = false;
    // Enter takes what was typed: a text refused later puts this back.
    if (enter)
        beforeTyping_ = this->value();
    keepValueBeforeTyping();
    // Typed into a window that does not have the focus (the box never got it), the box still
    // watches the window's acts on what it shows.
    if (!refusal().isEmpty())
        qApp->installEventFilter(this);
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::keepValueBeforeTyping()
{
    if (restoring_ || refusal().isEmpty() || this->value() == beforeTyping_)
        return;
    QLineEdit *line = this->lineEdit();
    const QString shown = line->text();
    const int cursor = line->cursorPosition();
    restoring_ = true;
    this->setValue(beforeTyping_);
    line->setText(shown);
    line->setCursorPosition(cursor);
    restoring_ = false;
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::focusInEvent(QFocusEvent *event)
{
    if (refusal().isEmpty())
        beforeTyping_ = this->value();
    qApp->installEventFilter(this);
    SpinBox::focusInEvent(event);
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::focusOutEvent(QFocusEvent *event)
{
    const bool toAnotherWindow = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    const bool refused = !refusal().isEmpty();
    if (refused && !toAnotherWindow && !telling_ && !toldAlready())
        return tell();
    if (toAnotherWindow || telling_ || refused) {
        // The spin box would put back the last value it took: while another window is up (the
        // message telling the refusal among them), and when the user goes to another control once
        // the refusal was told, the box keeps showing what was typed; and it keeps watching the
        // window's acts.
        const QString shown = this->lineEdit()->text();
        SpinBox::focusOutEvent(event);
        if (refused && this->lineEdit()->text() != shown)
            this->lineEdit()->setText(shown);
        return;
    }
    if (this->cleanText().trimmed().isEmpty())
        takeEmpty();
    qApp->removeEventFilter(this);
    SpinBox::focusOutEvent(event);
}

template <class SpinBox> bool HoldsRefusedText<SpinBox>::actsOnTheNumber(const QWidget &widget, const QEvent &event) const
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
// what acts on the number is (see the class comment). A press that gave the focus to another
// control was told when the focus left the box.
template <class SpinBox> bool HoldsRefusedText<SpinBox>::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool key = event->type() == QEvent::KeyPress;
    if ((!press && !key) || !widget || telling_ || widget->window() != this->window() || refusal().isEmpty())
        return SpinBox::eventFilter(watched, event);
    if (isEscape(*event) || isDeclared(widget, Command::LeavesWithoutActing)) {
        leaveUntold();
        return SpinBox::eventFilter(watched, event);
    }
    // Enter on a refused text is told before the window sees it: a window that acts on Enter
    // would act on the value the box had, not on the text shown.
    if (watched == this && key && isEnter(*event)) {
        tell();
        return true;
    }
    if (widget == this || this->isAncestorOf(widget) || (key && !toldAlready()))
        return SpinBox::eventFilter(watched, event);
    if (toldAlready() && !actsOnTheNumber(*widget, *event))
        return SpinBox::eventFilter(watched, event);
    if (!toldJustNow_)
        tell();
    return true;
}

template <class SpinBox> bool HoldsRefusedText<SpinBox>::toldAlready() const
{
    return told_ && this->lineEdit()->text() == toldText_;
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::leaveUntold()
{
    told_ = true;
    toldText_ = this->lineEdit()->text();
}

template <class SpinBox> void HoldsRefusedText<SpinBox>::tell()
{
    const QString text = this->lineEdit()->text();
    telling_ = true;
    showInvalidInput(*this, refusal());
    telling_ = false;
    told_ = true;
    toldText_ = text;
    toldJustNow_ = true;
    QTimer::singleShot(0, this, [this] { toldJustNow_ = false; });
    this->lineEdit()->setText(text);
    this->setFocus();
    this->selectAll();
}

template class HoldsRefusedText<QSpinBox>;
template class HoldsRefusedText<QDoubleSpinBox>;

} // namespace ui
