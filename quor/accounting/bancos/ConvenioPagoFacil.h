#pragma once

#include <QString>

// The slip type "305" (Pago Fácil) needs its agreement as a number of at most four characters
// other than 0; any other slip type takes what is typed.
bool ConvenioAceptable(const QString &codigo, const QString &convenio);
