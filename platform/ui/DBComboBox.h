#pragma once

#include <QComboBox>
#include <QVariantList>

namespace db { class DataSource; }

namespace ui {

class FieldLink;

// A field of the current row chosen from a list: item i shows `texts[i]` and stands for
// `values[i]`. A value that is none of them shows no item.
class DBComboBox : public QComboBox
{
    Q_OBJECT
public:
    DBComboBox(db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    void setItems(const QStringList &texts, const QVariantList &values);
    FieldLink *link() const { return link_; }

private:
    QVariantList values_;
    FieldLink *link_;
    bool showing_ = false;
};

} // namespace ui
