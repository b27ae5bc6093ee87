#pragma once

#include <QString>

class TDM1;

// What the server holds now as receipt `numero`, said for the clerk in one line: its date,
// building, owner and total, or that there is none, or that it could not be read. Shown while the
// outcome of a collection that took that number is unknown, so the clerk can see it.
QString ReciboEnElServidor(TDM1 &dm, qint64 numero);
