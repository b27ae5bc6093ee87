#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// A field of a template table whose value is read from another table: the row of `table` whose
// `keyFields` equal this table's `sourceFields` gives `resultField`.
struct LookupField {
    QString name;
    QStringList sourceFields;
    QString table;
    QStringList keyFields;
    QString resultField;

    bool operator==(const LookupField &) const = default;
};

// A table a template opens, read-only, on the data folder it is given. `file` is a table file
// name ("Liquidacion.DB"); a path is reduced to its file name. A detail table names its master
// table and pairs its own `detailFields` with the master's `masterFields`.
struct TableDef {
    QString name;
    QString file;
    QString filter;
    QString index;
    QString master;
    QStringList masterFields;
    QStringList detailFields;
    std::vector<LookupField> lookups;

    bool operator==(const TableDef &) const = default;
};

// The one SELECT a template may hold, run read-only on the data folder and read as a table.
struct QueryDef {
    QString name;
    QString sql;

    bool operator==(const QueryDef &) const = default;
};

} // namespace report
