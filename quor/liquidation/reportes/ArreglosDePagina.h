#pragma once

#include "platform/report/model/Page.h"

#include <QStringList>

// Finishing touches on laid-out pages of the liquidation reports.

// Zero amounts print blank: a field or computed value of a detail band whose text is one of
// `detalle`, or of the summary band whose text is one of `resumen` (which also loses the top line
// of its frame), prints nothing. An owner's previous balance, interest and charges keep their
// zero, in a detail band and in their totals.
void BlanquearCeros(report::Page &pagina, const QStringList &detalle, const QStringList &resumen);

// The rows of a page: with `resaltar` every second one (counting from the page's first) on light
// grey and the others on white; with `separacion` a line under each.
void SombrearFilas(report::Page &pagina, bool resaltar, bool separacion);

// A text wider than its element prints in a font small enough to fit, so that no amount, date or
// name is cut off however large it is.
void AjustarAlAncho(report::Page &pagina);
