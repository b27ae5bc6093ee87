/*
 * Edits a copy of the report's tables and look-up fields in two lists, each with a property grid
 * for its current row, and the query in two text fields. m_table and m_lookup say which records
 * the grids show. Whenever a list's current row changes, keepEdits first writes the grids back to
 * those records, and showTable or showLookup then loads the new row. Code that adds or removes
 * records sets the matching index to -1 beforehand, so that old grid contents don't land in the
 * wrong record. accept stores the last edits and checks the names before closing.
 */
#include "trazel/DatabasesDialog.h"

#include "trazel/ComponentNames.h"
#include "trazel/DataFolder.h"
#include "trazel/Messages.h"
#include "trazel/PropertyEditing.h"

#include "platform/report/TemplateProperties.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace trazel {

namespace {

// Key of the name row, which the dialog puts in front of the property rows itself and reads back
// separately in keepEdits.
const QString kName = QStringLiteral("name");

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Carries the name across when keepEdits applies a grid, because the name is not set through the
// property list.
template <class T> void keepNamed(const T &from, T &to) { to.name = from.name; }

// A free name for a new table or look-up: the file's name, numbered when taken.
QString freeName(const QString &wanted, const QStringList &taken)
{
    // "Edificio.DB" gives "Edificio"; a file name that makes no identifier falls back to a fixed
    // base.
    QString base = QFileInfo(wanted).completeBaseName();
    if (!isIdentifier(base))
        base = QStringLiteral("Tabla");
    QString name = base;
    // The first duplicate gets 2: with "Edificio" taken the result is "Edificio2", and with both
    // taken "Edificio3". Case is ignored, as in the check made by fault.
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n)
        name = base + QString::number(n);
    return name;
}

} // namespace

DatabasesDialog::DatabasesDialog(const report::Report &report, const DataFolder &folder, QWidget *parent)
    : QDialog(parent), m_report(report), m_tables(report.tables), m_tableList(new QListWidget(this)),
      m_files(new QComboBox(this)), m_tableGrid(new PropertyGrid(this)), m_lookupList(new QListWidget(this)),
      m_lookupGrid(new PropertyGrid(this)), m_queryName(new QLineEdit(report.query.name, this)),
      m_querySql(new QPlainTextEdit(report.query.sql, this))
{
    setObjectName(QStringLiteral("DatabasesDialog"));
    setWindowTitle(QStringLiteral("Bases de datos"));
    m_tableList->setObjectName(QStringLiteral("TablesList"));
    m_files->setObjectName(QStringLiteral("FilesComboBox"));
    m_files->addItems(folder.tableFiles());
    m_tableGrid->setObjectName(QStringLiteral("TableGrid"));
    m_lookupList->setObjectName(QStringLiteral("LookupsList"));
    m_lookupGrid->setObjectName(QStringLiteral("LookupGrid"));
    m_queryName->setObjectName(QStringLiteral("QueryName"));
    m_querySql->setObjectName(QStringLiteral("QuerySql"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tablas:"), this), 0, 0);
    layout->addWidget(m_tableList, 1, 0);
    auto *tableButtons = new QHBoxLayout;
    QPushButton *add = button(QStringLiteral("Agregar"), "BtnAgregarTabla", this);
    QPushButton *remove = button(QStringLiteral("Quitar"), "BtnQuitarTabla", this);
    tableButtons->addWidget(m_files, 1);
    tableButtons->addWidget(add);
    tableButtons->addWidget(remove);
    layout->addLayout(tableButtons, 2, 0);
    layout->addWidget(m_tableGrid, 1, 1, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Campos de búsqueda de la tabla:"), this), 3, 0);
    layout->addWidget(m_lookupList, 4, 0);
    auto *lookupButtons = new QHBoxLayout;
    QPushButton *addLookupButton = button(QStringLiteral("Agregar campo"), "BtnAgregarBusqueda", this);
    QPushButton *removeLookupButton = button(QStringLiteral("Quitar campo"), "BtnQuitarBusqueda", this);
    lookupButtons->addWidget(addLookupButton);
    lookupButtons->addWidget(removeLookupButton);
    layout->addLayout(lookupButtons, 5, 0);
    layout->addWidget(m_lookupGrid, 4, 1, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Consulta (una sola sentencia SELECT):"), this), 6, 0);
    layout->addWidget(m_queryName, 6, 1);
    layout->addWidget(m_querySql, 7, 0, 1, 2);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BtnAceptar"));
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnCancelar"));
    layout->addWidget(buttons, 8, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(add, &QPushButton::clicked, this, &DatabasesDialog::addTable);
    connect(remove, &QPushButton::clicked, this, &DatabasesDialog::removeTable);
    connect(addLookupButton, &QPushButton::clicked, this, &DatabasesDialog::addLookup);
    connect(removeLookupButton, &QPushButton::clicked, this, &DatabasesDialog::removeLookup);
    connect(buttons, &QDialogButtonBox::accepted, this, &DatabasesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The order matters: keepEdits still needs the old m_table and the old grid contents, and
    // showTable replaces both.
    connect(m_tableList, &QListWidget::currentRowChanged, this, [this](int row) {
        keepEdits();
        showTable(row);
    });
    connect(m_lookupList, &QListWidget::currentRowChanged, this, [this](int row) {
        keepEdits();
        showLookup(row);
    });
    // The lists are connected by now, so selecting row 0 runs the handler above and fills the
    // grids. At that point m_table is still -1 and keepEdits has nothing to store.
    for (const report::TableDef &table : m_tables)
        m_tableList->addItem(table.name);
    m_tableList->setCurrentRow(m_tables.empty() ? -1 : 0);
    resize(820, 640);
}

report::QueryDef DatabasesDialog::query() const
{
    return {m_queryName->text().trimmed(), m_querySql->toPlainText().trimmed()};
}

void DatabasesDialog::showTable(int row)
{
    // Makes a row the current table and loads its grid and look-up list. No look-up is current
    // afterwards, and a row out of range leaves everything empty.
    m_table = row;
    m_lookup = -1;
    // Clearing the list can report a row change, and its handler would call keepEdits. As m_table
    // already points at the new table while the grid still shows the old one, the old edits would
    // be written into the new table.
    m_lookupList->blockSignals(true);
    m_lookupList->clear();
    m_lookupList->blockSignals(false);
    m_lookupGrid->setRows({});
    if (row < 0 || row >= int(m_tables.size())) {
        m_tableGrid->setRows({});
        return;
    }
    const report::TableDef &table = m_tables[row];
    QList<std::pair<QString, QString>> rows = propertyRows<report::TableDef>({&table}, report::tableProperties());
    rows.prepend({kName, table.name});
    m_tableGrid->setRows(rows);
    for (const report::LookupField &lookup : table.lookups)
        m_lookupList->addItem(lookup.name);
}

void DatabasesDialog::showLookup(int row)
{
    m_lookup = row;
    // Covers a cleared selection (-1) as well as the case where no table is current.
    if (m_table < 0 || row < 0 || row >= int(m_tables[m_table].lookups.size())) {
        m_lookupGrid->setRows({});
        return;
    }
    const report::LookupField &lookup = m_tables[m_table].lookups[row];
    QList<std::pair<QString, QString>> rows = propertyRows<report::LookupField>({&lookup}, report::lookupProperties());
    rows.prepend({kName, lookup.name});
    m_lookupGrid->setRows(rows);
}

// Stores the table first, then the look-up, and stops at the first refused value. Having no
// current table counts as success, so a dialog without tables can still be accepted.
bool DatabasesDialog::keepEdits()
{
    if (m_table < 0 || m_table >= int(m_tables.size()))
        return true;
    report::TableDef &table = m_tables[m_table];
    std::optional<QString> fault = applyProperties<report::TableDef>(
        table, report::tableProperties(), m_tableGrid->edits(), [](const report::TableDef &from, report::TableDef &to) {
            // Name and look-ups are not rows of the property list, so they are carried over here
            // instead of being taken from the grid.
            to.name = from.name;
            to.lookups = from.lookups;
        });
    // An empty or absent name edit leaves the old name in place. The list entry is changed
    // together with the record, to keep both showing the same name.
    if (const QString name = m_tableGrid->edits().value(kName); !fault && !name.isEmpty()) {
        table.name = name;
        m_tableList->item(m_table)->setText(name);
    }
    if (!fault && m_lookup >= 0 && m_lookup < int(table.lookups.size())) {
        report::LookupField &lookup = table.lookups[m_lookup];
        fault = applyProperties<report::LookupField>(lookup, report::lookupProperties(), m_lookupGrid->edits(),
                                                     keepNamed<report::LookupField>);
        if (const QString name = m_lookupGrid->edits().value(kName); !fault && !name.isEmpty()) {
            lookup.name = name;
            m_lookupList->item(m_lookup)->setText(name);
        }
    }
    if (fault)
        showError(*fault);
    return !fault;
}

void DatabasesDialog::addTable()
{
    if (m_files->currentText().isEmpty()) {
        showError(QStringLiteral("No hay tablas disponibles!"));
        return;
    }
    // The current table's edits go in before the taken names are collected, so a name just typed
    // in the grid counts as taken.
    keepEdits();
    QStringList taken;
    for (const report::TableDef &t : m_tables)
        taken << t.name;
    report::TableDef table;
    table.name = freeName(m_files->currentText(), taken);
    table.file = m_files->currentText();
    m_tables.push_back(table);
    m_tableList->addItem(table.name);
    // The edits were stored above; with -1 the row-change handler skips a second keepEdits and
    // only shows the new table.
    m_table = -1;
    m_tableList->setCurrentRow(int(m_tables.size()) - 1);
}

void DatabasesDialog::removeTable()
{
    const int row = m_tableList->currentRow();
    if (row < 0)
        return;
    // A table that any band uses as its data set cannot be removed. The bands come from the report
    // itself, as the dialog copies only the tables.
    for (const report::Band &band : m_report.bands)
        if (band.dataSet.compare(m_tables[row].name, Qt::CaseInsensitive) == 0) {
            showError(QStringLiteral("La tabla principal del informe no puede ser borrada. Por favor seleccione otra "
                                     "tabla principal para el informe."));
            return;
        }
    // Must come before the erase: the following records move up by one, and taking the list item
    // may trigger keepEdits, which would write the removed table's grid into its successor.
    m_table = -1;
    m_tables.erase(m_tables.begin() + row);
    delete m_tableList->takeItem(row);
    // Loads the row that is current once the item is gone, since a row number reported during the
    // removal may no longer fit. An empty list gives -1 and clears the grids.
    showTable(m_tableList->currentRow());
}

void DatabasesDialog::addLookup()
{
    // A refused value stops the addition, which leaves the grids as they are for correction.
    if (m_table < 0 || !keepEdits())
        return;
    QStringList taken;
    for (const report::LookupField &l : m_tables[m_table].lookups)
        taken << l.name;
    report::LookupField lookup;
    lookup.name = freeName(QStringLiteral("Busqueda"), taken);
    m_tables[m_table].lookups.push_back(lookup);
    m_lookupList->addItem(lookup.name);
    // Keeps the row-change handler from storing the previous look-up's grid again; the table's own
    // grid is still stored.
    m_lookup = -1;
    m_lookupList->setCurrentRow(m_lookupList->count() - 1);
}

void DatabasesDialog::removeLookup()
{
    const int row = m_lookupList->currentRow();
    if (m_table < 0 || row < 0)
        return;
    // As in removeTable, the index is dropped first so that the removed look-up's edits don't
    // reach the one that moves into its place.
    m_lookup = -1;
    m_tables[m_table].lookups.erase(m_tables[m_table].lookups.begin() + row);
    delete m_lookupList->takeItem(row);
    showLookup(m_lookupList->currentRow());
}

QString DatabasesDialog::fault() const
{
    QStringList names;
    for (const report::TableDef &t : m_tables)
        names << t.name;
    // The query shares one set of names with the tables, but its name matters only when it has SQL
    // text. An empty query may therefore have any name, or none.
    if (!query().sql.isEmpty())
        names << query().name;
    // Each name also matches itself, so a count above 1 means a duplicate: "Edificio" and
    // "edificio" count 2 and are refused.
    for (const QString &name : names)
        if (!isIdentifier(name) || std::count_if(names.begin(), names.end(), [&](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; }) > 1)
            return QStringLiteral("Nombre de componente inválido!");
    return QString();
}

void DatabasesDialog::accept()
{
    // On a refused value or a bad name the dialog stays open with the message shown.
    if (!keepEdits())
        return;
    if (const QString problem = fault(); !problem.isEmpty()) {
        showError(problem);
        return;
    }
    QDialog::accept();
}

} // namespace trazel
