#pragma once

#include <QString>

class TDM1;

// The template file the current building (`Edificios`) names in `campo`, when that file exists.
// A file named but not found is told to the user, and the built-in layout serves in its place:
// empty then, as when the building names none.
QString PlantillaDelEdificio(const TDM1 &dm, const char *campo);
