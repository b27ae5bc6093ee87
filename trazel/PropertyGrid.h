#pragma once

#include <QHash>
#include <QTableWidget>

namespace trazel {

// Properties as a template file writes them, one row each: the property's Spanish caption and
// its value in the file's form; an empty value stands for the default (or, for several objects,
// for values that differ and stay as they are). The grid is never narrower than its captions and
// values need, up to three quarters of its screen, so a window holding it opens wide enough to
// read them whole.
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
    void fitToTexts();

    QList<std::pair<QString, QString>> m_initial;
};

} // namespace trazel
