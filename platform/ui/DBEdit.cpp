#include "platform/ui/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldLink.h"

namespace ui {

DBEdit::DBEdit(db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QLineEdit(parent),
      link_(new FieldLink(source, fieldName, [this](db::Field *f) {
          // Editing shows the value as stored, browsing as formatted.
          const bool editing = hasFocus() && !isReadOnly();
          setText(!f ? QString() : editing ? f->asString() : f->displayText());
          if (f && f->type() == db::FieldType::String && f->size() > 0)
              setMaxLength(f->size());
      }, this))
{
    setObjectName(fieldName);
    connect(this, &QLineEdit::textEdited, this, [this](const QString &texto) { link_->write(texto); });
    // What the field could not take is not left on screen as if it had been kept.
    connect(this, &QLineEdit::editingFinished, link_, &FieldLink::refresh);
    link_->refresh();
}

} // namespace ui
