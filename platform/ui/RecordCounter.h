#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
namespace db { class DataSource; }

namespace ui {

// A window's "<what>: position/count" of its table's rows ("Propietario: 3/12"), kept by the
// table rather than by the user's clicks: whatever moves the row or changes the rows (a click, a
// refresh, another program's rows read again, the rows read again by themselves once the server
// answers or a held table is let go) shows in it, while the window is visible. Changes that come
// in a burst (a walk over the rows) are shown once, after the event that made them. No row (an
// empty view, a row being added) is position 0; a position or count that could not be read shows
// no figures at all (an empty text), never a count of -1. What it shows by itself waits for no
// table another session holds.
class RecordCounter : public QObject
{
    Q_OBJECT
public:
    // `show` puts the text where the window shows it (its status bar, a label).
    RecordCounter(db::DataSource *source, const QString &what, std::function<void(const QString &)> show, QWidget *window);

    // Shows the counter now, as the table stands.
    void update();

private:
    void updateLater();

    db::DataSource *source_;
    QString what_;
    std::function<void(const QString &)> show_;
    QWidget *window_;
    bool due_ = false;
};

} // namespace ui
