#pragma once

#include <QList>
#include <QString>
#include <QTableView>

namespace db { class DataSource; }

namespace ui {

// A read-only grid of the rows in view of a data source's table, one column per field. Rows are
// read through the table's cursor window as they are shown, never copied whole; the current row
// of the table is the selected one, and clicking a row moves the table to it.
class DBGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column {
        Column(QString field, QString title, int width = 0, QString format = {})
            : field(std::move(field)), title(std::move(title)), width(width), format(std::move(format))
        {
        }
        QString field;
        QString title;
        int width;      // in characters of the grid's font; 0: as wide as the title needs
        QString format; // a numeric display format for this grid ("#,##0.00"); empty: the field's own
    };
    DBGrid(db::DataSource *source, const QList<Column> &columns, QWidget *parent = nullptr);

    // The text shown in a cell (for tests and for readers of what the user sees).
    QString cellText(int row, int column) const;
    int rowCountShown() const;

signals:
    // The user moved the table by clicking a row.
    void rowClicked();

private:
    class Model;
    Model *model_;
    void selectCurrent();
};

} // namespace ui
