#include "platform/ui/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/AmountWidth.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/InvalidInput.h"

#include <utility>

namespace ui {

DBEdit::DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent),
      link_(new FieldLink(source, fieldName, [this](db::Field *f) {
          // The row moved on or was shown afresh: what it could not take goes with it.
          letGo();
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
    connect(this, &QLineEdit::editingFinished, this, &DBEdit::left);
    link_->refresh();
}

void DBEdit::typed(const QString &text)
{
    const db::Field *f = link_->field();
    const QString refusal = f ? invalidInputMessage(f->type(), text) : QString();
    if (refusal.isEmpty()) {
        letGo();
        link_->write(text);
    } else if (link_->edit()) {
        hold(refusal);
    }
}

void DBEdit::hold(const QString &refusal)
{
    refusal_ = refusal;
    told_ = false;
    heldOn_ = link_->table();
    heldOn_->holdInput(this, [this] {
        if (!std::exchange(told_, false))
            tell();
    });
}

void DBEdit::letGo()
{
    refusal_.clear();
    if (heldOn_)
        heldOn_->holdInput(this, nullptr);
    heldOn_ = nullptr;
}

void DBEdit::tell()
{
    telling_ = true;
    showInvalidInput(refusal_);
    telling_ = false;
    setFocus();
    selectAll();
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
