#pragma once

namespace db {

class Table;

// A new row the user began before a transaction scope and posted inside it is put back in insert,
// as typed, when the scope's commit lost its answer (Table::post). While one of these lives, the table object
// leaves that row to the caller, who puts it back its own way (numbered again, and told so).
class CallerPutsBackRow
{
public:
    explicit CallerPutsBackRow(Table &table);
    ~CallerPutsBackRow();
    CallerPutsBackRow(const CallerPutsBackRow &) = delete;
    CallerPutsBackRow &operator=(const CallerPutsBackRow &) = delete;

    // True while one lives on `table`.
    static bool active(const Table &table);

private:
    Table &table_;
};

} // namespace db
