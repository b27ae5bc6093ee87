#pragma once

#include <QString>

class TDM1;

// The description of the current period of the building `Edificios` stands on, read by the
// period's key rather than through the buildings' look-up, which keeps what it found when the row
// was read: the closing writes this description into the statement and the transports.
QString DescripcionDelPeriodoActual(TDM1 &dm);
