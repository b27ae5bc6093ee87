#include "platform/ui/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/ui/AmountWidth.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace ui {

DBEdit::DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent),
      link_(new FieldLink(source, fieldName, [this](db::Field *f) {
          // The row moved on or was shown afresh: what it could not take goes with it.
          letGo();
          shown_ = f ? f->value() : QVariant();
          // Editing shows the value as stored, browsing as formatted.
          const bool editing = hasFocus() && !isReadOnly();
          setText(!f ? QString() : editing ? f->asString() : f->displayText());
          if (f && f->type() == db::FieldType::String && f->size() > 0)
              setMaxLength(f->size());
          // An amount box shows the largest amount whole, whatever room its window gave it.
          if (f && f->type() == db::FieldType::Currency)
              setMinimumWidth(amountWidth(this));
      }, this))
{
    setObjectName(fieldName);
    connect(this, &QLineEdit::textEdited, this, &DBEdit::typed);
    connect(this, &QLineEdit::returnPressed, this, &DBEdit::left);
    link_->refresh();
}

void DBEdit::typed(const QString &text)
{
    const db::Field *f = link_->field();
    QString refusal = f ? invalidInputMessage(f->type(), text, f->displayFormat()) : QString();
    if (refusal.isEmpty() && f && rule_ && !text.isEmpty())
        refusal = rule_(db::FieldCodec::toStorage(f->type(), text), text);
    // The window's own rule says it in its words first; then what the field declares.
    if (refusal.isEmpty() && f)
        refusal = invalidInputMessage(*f, text);
    if (refusal.isEmpty()) {
        letGo();
        link_->write(text);
    } else if (link_->edit()) {
        // The first keys of a refused text may have been taken ("1" of "1,5"): the field goes
        // back to what the edit showed before, so that no way of leaving the window stores a
        // number the user did not type.
        if (f && f->value() != shown_)
            link_->write(shown_);
        hold(refusal);
    }
}

void DBEdit::hold(const QString &refusal)
{
    refusal_ = refusal;
    if (db::Field *f = link_->field())
        f->setRefusal(refusal);
    told_ = false;
    heldOn_ = link_->table();
    qApp->installEventFilter(this);
    heldOn_->holdInput(this, [this] {
        if (!std::exchange(told_, false))
            tell();
    });
}

void DBEdit::letGo()
{
    if (!refusal_.isEmpty())
        if (db::Field *f = link_->field())
            f->setRefusal(QString());
    refusal_.clear();
    disconnect(awaitedClick_);
    qApp->removeEventFilter(this);
    if (heldOn_)
        heldOn_->holdInput(this, nullptr);
    heldOn_ = nullptr;
}

void DBEdit::tell()
{
    toldSinceLeft_ = true;
    telling_ = true;
    showInvalidInput(*this, refusal_);
    telling_ = false;
    toldJustNow_ = true;
    QTimer::singleShot(0, this, [this] { toldJustNow_ = false; });
    setFocus();
    selectAll();
}

// While the text is refused a press of the mouse elsewhere in the window (a tab, a list, another
// edit) is told and goes nowhere: the user would otherwise type the next text into some other
// control. Buttons still take their click, so "Cancelar" drops the edit; a post or a move the
// click starts is refused by the table while the text is held.
bool DBEdit::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!press || !widget || refusal_.isEmpty() || telling_ || widget->window() != window() || widget == this
        || qobject_cast<QAbstractButton *>(widget))
        return QLineEdit::eventFilter(watched, event);
    // A press that gave the focus to another control was told when the focus left this edit.
    if (!toldJustNow_)
        tell();
    return true;
}

// Every time the focus goes to another control, not only the first after a change (as
// editingFinished would say), nor when another window such as the message box takes it. A click
// on a button of the window is told after the button has acted, so that a button that cancels
// the row is not kept from it by the message.
void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (event->reason() == Qt::MouseFocusReason && button && button->window() == window() && !refusal_.isEmpty()) {
        disconnect(awaitedClick_);
        toldSinceLeft_ = false;
        awaitedClick_ = connect(button, &QAbstractButton::clicked, this, &DBEdit::afterClick);
        return;
    }
    left();
}

bool DBEdit::tellHeld()
{
    if (refusal_.isEmpty())
        return false;
    if (!telling_) {
        tell();
        told_ = true;
    }
    return true;
}

void DBEdit::afterClick()
{
    disconnect(awaitedClick_);
    if (refusal_.isEmpty() || toldSinceLeft_ || telling_)
        return;
    tell();
    told_ = true;
}

// Esc drops a text the row could not take (the field shows again) and goes on to the window, which
// closes or asks about the pending row as it does for any Esc.
void DBEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !refusal_.isEmpty()) {
        letGo();
        link_->refresh();
    }
    QLineEdit::keyPressEvent(event);
}

// Leaving for another control of the window with a text the row could not take is refused; a
// valid text is shown again as the field keeps it.
void DBEdit::left()
{
    if (telling_)
        return;
    if (refusal_.isEmpty()) {
        link_->refresh();
    } else if (window()->isActiveWindow()) {
        tell();
        told_ = true;
    }
}

} // namespace ui
