#pragma once

#include <QString>

namespace db {

// Thrown by a Before* handler of a table object to refuse the operation: the operation leaves
// everything as it was and returns false, with lastError() of kind Aborted and this message
// (empty: a silent refusal, nothing to show).
struct Abort {
    QString message;
};

} // namespace db
