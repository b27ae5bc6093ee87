#pragma once

#include <QString>

// An operation the user asked for that could not be done, or a read it needed that failed (which
// is never a row that is missing); thrown where no result can carry it and caught where a window
// tells it. `mensaje` is what the user reads: what could not be done or read, why, and what
// became of the data (empty when a table rule has already said it).
struct FallaDePlanilla {
    QString mensaje;
};
