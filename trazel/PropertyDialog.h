#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

namespace trazel {

class PropertyGrid;

// A property dialog: the grid of an object's (or a group's) properties, "Aceptar" and "Cancelar".
// "Aceptar" closes only when `check` finds nothing wrong with the values; what it finds is shown.
class PropertyDialog : public QDialog
{
    Q_OBJECT
public:
    PropertyDialog(const QString &title, const QList<std::pair<QString, QString>> &rows, QWidget *parent = nullptr);

    PropertyGrid *grid() const { return m_grid; }
    QHash<QString, QString> edits() const;
    // Returns the fault of the edits, or an empty text when they can be applied.
    std::function<QString(const QHash<QString, QString> &)> check;

    void accept() override;

private:
    PropertyGrid *m_grid;
};

} // namespace trazel
