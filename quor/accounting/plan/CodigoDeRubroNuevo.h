#pragma once

#include <QList>

// The code of a rubro added after the rubro `actual`, so that it sorts next to it: `actual` plus
// the whole part of half the gap to the next code in use, or 5 after `actual` when it is the
// last, and from there the first code not in use. `codigos` are every rubro's code.
int CodigoDeRubroNuevo(const QList<int> &codigos, int actual);
