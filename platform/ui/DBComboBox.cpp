/*
 * Shows a field as one of a list of items and writes the chosen item's value back; showing_ keeps
 * index changes made by code from being written.
 */
#include "platform/ui/DBComboBox.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldLink.h"

namespace ui {

DBComboBox::DBComboBox(db::DataSource *source, const QString &fieldName, QWidget *parent)
    : QComboBox(parent), link_(new FieldLink(source, fieldName, [this](db::Field *f) {
          showing_ = true;
          int index = -1;
          // Compared as text, the first match wins: values 1, 2, 2 and a field of 2 give index 1.
          if (f && !f->isNull())
              for (int i = 0; i < values_.size() && index < 0; ++i)
                  if (values_[i].toString() == f->value().toString())
                      index = i;
          setCurrentIndex(index);
          showing_ = false;
      }, this))
{
    setObjectName(fieldName);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_ || index < 0 || index >= values_.size())
            return;
        if (!link_->write(values_[index]))
            link_->refresh();
    });
}

void DBComboBox::setItems(const QStringList &texts, const QVariantList &values)
{
    // Filling moves the current index, which unguarded would write the first value into the row.
    showing_ = true;
    values_ = values;
    clear();
    addItems(texts);
    showing_ = false;
    link_->refresh();
}

} // namespace ui
