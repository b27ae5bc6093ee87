#pragma once

#include "platform/report/model/Report.h"

#include <QString>
#include <QStringList>

namespace trazel {

// Bands and elements are the report's components: the programs that load a template find them by
// name without regard to case, so every name is a plain identifier used once.

// A letter or "_" followed by letters, digits or "_".
bool isIdentifier(const QString &name);

// True when `name` is an identifier that no band or element of `report` other than `self` has.
bool isFreeComponentName(const report::Report &report, const QString &name, const void *self = nullptr);

// The first free name `prefix` + 1, 2, ...
QString newComponentName(const report::Report &report, const QString &prefix);

// How the designer shows a band kind and names an element kind ("Detalle", "Etiqueta").
QString bandCaption(report::BandKind kind);
QString elementCaption(report::ElementKind kind);

// How the designer names the kinds of system data and of shapes ("Número de página", "Elipse"),
// in the order of their kinds.
const QStringList &systemDataCaptions();
const QStringList &shapeCaptions();

} // namespace trazel
