#pragma once

#include "platform/report/model/Report.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace trazel {

class DataFolder;
class PropertyGrid;

// "Bases de datos": the tables a template opens from the data folder (file, filter, index, master
// and its fields, look-up fields) and its one query. It works on a copy; "Aceptar" checks the
// names and hands the result back through tables() and query().
class DatabasesDialog : public QDialog
{
    Q_OBJECT
public:
    DatabasesDialog(const report::Report &report, const DataFolder &folder, QWidget *parent = nullptr);

    const std::vector<report::TableDef> &tables() const { return m_tables; }
    report::QueryDef query() const;

    QListWidget *tablesList() const { return m_tableList; }
    QComboBox *filesCombo() const { return m_files; }
    PropertyGrid *tableGrid() const { return m_tableGrid; }
    PropertyGrid *lookupGrid() const { return m_lookupGrid; }

    void addTable();      // the file chosen in the combo, named after it
    void removeTable();
    void addLookup();
    void removeLookup();
    void accept() override;

private:
    void showTable(int row);
    void showLookup(int row);
    bool keepEdits();  // the grids' edits into the copy; false (and said) when a value is refused
    QString fault() const;

    const report::Report &m_report;
    std::vector<report::TableDef> m_tables;
    int m_table = -1;
    int m_lookup = -1;
    QListWidget *m_tableList;
    QComboBox *m_files;
    PropertyGrid *m_tableGrid;
    QListWidget *m_lookupList;
    PropertyGrid *m_lookupGrid;
    QLineEdit *m_queryName;
    QPlainTextEdit *m_querySql;
};

} // namespace trazel
