#pragma once

#include "platform/report/data/ReportData.h"
#include "platform/report/model/TableDef.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Table;
} // namespace db

namespace report {

// The tables and the query a template names, opened for reading on one data folder: a table
// file given with a path is looked for by its file name in that folder, never elsewhere, and the
// query must be a single SELECT.
class TemplateTables
{
public:
    TemplateTables();
    ~TemplateTables();

    // Opens `tables` and `query` on `dataFolder` and lists them in `data` under their names.
    // Returns false with a Spanish message in `error` when the folder holds no data or a table,
    // link, filter, index or query cannot be opened; what opened stays open.
    bool open(const QString &dataFolder, const std::vector<TableDef> &tables, const QueryDef &query,
              ReportData &data, QString *error);

    // The table object opened for `name` (without regard to case), or nullptr.
    db::Table *table(const QString &name) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
