#pragma once

#include "platform/report/model/Band.h"

#include <QString>

#include <vector>

class TDM1;

// The pieces of the expense-sheet print that hold no state of the print: its elements, its
// letterhead and the pages after the sheet (cash statement, insurance, notes). Horizontal places
// are screen units, vertical ones millimetres.
namespace gastos {

report::Element Texto(const QString &nombre, const QString &texto, double x, double arriba, double ancho,
                      double puntos = 8, bool negrita = false);
// A field of `tabla` (empty: the band's own), right-aligned with `mascara` when one is given.
report::Element Campo(const QString &nombre, const QString &tabla, const QString &campo, double x, double arriba,
                      double ancho, const QString &mascara = {}, double puntos = 8);
report::Element Linea(const QString &nombre, report::ShapeKind tipo, double x, double arriba, double ancho, double alto);

// The administrator's logo and lines, and the CUIT line under them.
std::vector<report::Element> Membrete(TDM1 &dm);

// The cash statement (on a page of its own), the insurance block when the building prints it, and
// the sheet's notes `anchoNotas` wide: children of the band `padre`.
std::vector<report::Band> BandasFinales(TDM1 &dm, const QString &padre, int anchoNotas);

} // namespace gastos
