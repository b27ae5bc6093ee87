#pragma once

#include "platform/db/storage/Connection.h"
#include "platform/db/storage/Error.h"
#include "platform/db/storage/TableLayout.h"

namespace db {

class Database;

// The tables' layouts as the database keeps them: the SQL that creates a table and its indexes
// from a declared layout, and the declared layout itself, kept as JSON in the table
// "quor_layouts" so that a table can be opened by name with its field kinds (dates, logicals,
// money) and index names intact. The callers run these inside one atomic unit.
namespace LayoutStore {

// Creates the layout table of a new database file; in an existing one, builds again the indexes
// an earlier version built otherwise than a cursor reads them (case-folded, or empty keys above
// the others, equal keys in no order).
bool prepare(Database &database, Error *error);
// True for the layout store's own table, which is no table of the system.
bool isInternal(const QString &tableName);
// The name of that table.
QString tableName();
bool create(Database &database, const TableLayout &layout, Error *error);
// True when the existing table lacks a secondary index of `declared`, or keeps one by its name
// over other fields or with other options.
bool indexesDiffer(Database &database, const QString &tableName, const TableLayout &declared);
// Builds those indexes (an index of the same name is built again) and keeps them in the table's
// layout; the table's other indexes and its fields stay as they are.
bool updateIndexes(Database &database, const QString &tableName, const TableLayout &declared, Error *error);
// True when the kept layout says of a field another domain, requirement or display than
// `declared` (a folder made before the layout declared them).
bool declarationsDiffer(Database &database, const QString &tableName, const TableLayout &declared);
// Keeps what `declared` says of each field the table has, of the same kind; the fields, their kinds
// and the indexes stay as they are.
bool updateDeclarations(Database &database, const QString &tableName, const TableLayout &declared, Error *error);
// True when the table lacks a field of `declared`.
bool fieldsMissing(Database &database, const QString &tableName, const TableLayout &declared);
// Adds those fields as columns of their kinds, empty in every row, and keeps them in the table's
// layout as declared; the other fields and the indexes stay as they are.
bool addFields(Database &database, const QString &tableName, const TableLayout &declared, Error *error);
bool drop(Database &database, const QString &tableName, Error *error);
// The kept layout of an existing table, or one read from its columns and indexes.
TableLayout read(Database &database, const QString &tableName);

using Column = TableColumn;
// The table's columns in order; empty with `error` filled when they cannot be read.
QList<Column> columns(Database &database, const QString &tableName, Error *error = nullptr);

} // namespace LayoutStore
} // namespace db
