#pragma once

#include <QHash>
#include <QTableWidget>

namespace trazel {

// Properties as a template file writes them, one row each: the property's Spanish caption and
// its value in the file's form; an empty value stands for the default (or, for several objects,
// for values that differ and stay as they are).
class PropertyGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit PropertyGrid(QWidget *parent = nullptr);

    void setRows(const QList<std::pair<QString, QString>> &keysAndValues);
    QString value(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    // The rows whose value the user changed, by key.
    QHash<QString, QString> edits() const;

    static QString caption(const QString &key);

private:
    int rowOf(const QString &key) const;

    QList<std::pair<QString, QString>> m_initial;
};

} // namespace trazel
