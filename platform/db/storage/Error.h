#pragma once

#include <QString>

namespace db {

enum class ErrorKind {
    None,
    KeyViolation,     // a post would duplicate a unique key
    RequiredField,    // a required field is empty
    TableMissing,     // the table does not exist in the data folder
    FieldMissing,     // a name that is no field of the table
    Locked,           // another program holds the data folder
    TableHeld,        // another session of the server holds a table the statement needs, past
                      // the wait for it: nothing of the statement was done
    Io,               // the database file cannot be read or written
    Syntax,           // a filter or SQL text that cannot be read
    InvalidOperation, // an operation the cursor's state does not allow (delete on an empty view...)
    Aborted,          // an event handler refused the operation (its message may be empty)
    RowChanged,       // another program changed the row since it was read: read it again and retry
    Refused,          // the server refuses the programs or their user (a server too old, a user
                      // without rights on the data): its message names the cause and the remedy
};

// What went wrong, in a Spanish message a window can show as it stands. `position` is the
// character offset of a syntax error in the text that was read, -1 otherwise.
struct Error {
    ErrorKind kind = ErrorKind::None;
    QString message;
    int position = -1;

    bool isError() const { return kind != ErrorKind::None; }
};

} // namespace db
