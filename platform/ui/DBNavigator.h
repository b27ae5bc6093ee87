#pragma once

#include <QWidget>

class QToolButton;
namespace db { class DataSource; class Table; }

namespace ui {

// First, previous, next, last and refresh over a data source's table; the buttons that cannot
// move are disabled. Delete, hidden until a window shows it, removes the current row once the
// user confirms ("¿Borrar el registro?"); a delete the table refuses is told.
class DBNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit DBNavigator(db::DataSource *source, QWidget *parent = nullptr);

    QToolButton *First, *Prior, *Next, *Last, *Refresh, *Delete;

signals:
    // After the user moved the table with a button.
    void clicked();

private:
    void update(db::DataSource *source);
    void deleteCurrent(db::Table *table);
};

} // namespace ui
