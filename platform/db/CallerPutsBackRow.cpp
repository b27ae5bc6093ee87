/*
 * Counts living guards in a dynamic property of the table object, so nested ones keep it active
 * until the last ends.
 */
#include "platform/db/CallerPutsBackRow.h"

#include "platform/db/Table.h"

namespace db {

namespace {

// How many live on a table object.
const char *const Living = "db_callerPutsBackRow";

} // namespace

CallerPutsBackRow::CallerPutsBackRow(Table &table)
    : table_(table)
{
    // An unset property reads as 0.
    table_.setProperty(Living, table_.property(Living).toInt() + 1);
}

CallerPutsBackRow::~CallerPutsBackRow()
{
    table_.setProperty(Living, table_.property(Living).toInt() - 1);
}

bool CallerPutsBackRow::active(const Table &table)
{
    return table.property(Living).toInt() > 0;
}

} // namespace db
