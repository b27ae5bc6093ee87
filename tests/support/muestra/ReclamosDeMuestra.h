#pragma once

#include <QString>

// The claims program's sample, beside Quor's sample data: its own tables with problem types,
// common areas and a few claims of the sample building in every state, two of them with a
// photo in `carpetaFotos`. Throws with the table's message when a row cannot be written.
void LlenarReclamosDeMuestra(const QString &carpetaDatos, const QString &carpetaFotos);
