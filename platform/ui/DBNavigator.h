#pragma once

#include <QWidget>

class QToolButton;
namespace db { class DataSource; }

namespace ui {

// First, previous, next, last and refresh over a data source's table; the buttons that cannot
// move are disabled.
class DBNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit DBNavigator(db::DataSource *source, QWidget *parent = nullptr);

    QToolButton *First, *Prior, *Next, *Last, *Refresh;

signals:
    // After the user moved the table with a button.
    void clicked();

private:
    void update(db::DataSource *source);
};

} // namespace ui
