#pragma once

#include <QString>

class TDM1;

// The name of the building's ordinary account (account 0), for a balance row made on it; the
// usual name when the building does not name it.
QString NombreDeCuenta0(TDM1 &dm, int edificio);
