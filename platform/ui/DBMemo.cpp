/*
 * Shows one field as editable multi-line text and passes every change the user makes straight back
 * through FieldLink.
 */
#include "platform/ui/DBMemo.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldLink.h"

namespace ui {

DBMemo::DBMemo(db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QPlainTextEdit(parent), link_(new FieldLink(source, fieldName, [this](db::Field *f) {
          // setPlainText emits textChanged, so without this flag merely showing a row would write
          // it back.
          showing_ = true;
          setPlainText(f ? f->asString() : QString());
          showing_ = false;
      }, this))
{
    setObjectName(fieldName);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            link_->write(toPlainText());
    });
    link_->refresh();
}

} // namespace ui
