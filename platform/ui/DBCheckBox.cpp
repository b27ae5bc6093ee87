/*
 * Ties a check box to a logical field through a FieldLink, which carries values both ways.
 */
#include "platform/ui/DBCheckBox.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldLink.h"

namespace ui {

DBCheckBox::DBCheckBox(const QString &text, db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QCheckBox(text, parent),
      link_(new FieldLink(source, fieldName, [this](db::Field *f) { setChecked(f && f->asBoolean()); }, this))
{
    setObjectName(fieldName);
    // Unlike toggled, clicked stays silent when setChecked shows the field, so showing never
    // writes.
    connect(this, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!link_->write(marcado))
            link_->refresh();
    });
    link_->refresh();
}

} // namespace ui
