#pragma once

#include "platform/report/model/Band.h"

#include <QString>

// The liquidation reports are laid out in screen pixels of 1/96 inch, as their column rules are
// stated; the report model works in millimetres.
constexpr double Px = 25.4 / 96;

// A band `alto` pixels high.
report::Band BandaPx(report::BandKind tipo, const QString &nombre, double alto);

// A fixed text at (x, y) pixels, `ancho` pixels wide, in `puntos` points.
report::Element RotuloPx(const QString &nombre, const QString &texto, double x, double y, double ancho, double puntos = 7,
                         bool negrita = false, report::Alignment alineacion = report::Alignment::Left);

// A field of the band's table, or (`expresion`) a computed value such as "SUM(PAGOS)", right
// aligned when it has a mask.
report::Element CampoPx(const QString &nombre, const QString &campo, double x, double y, double ancho,
                        const QString &mascara = {}, double puntos = 7);
report::Element ExpresionPx(const QString &nombre, const QString &expresion, double x, double y, double ancho,
                            const QString &mascara, double puntos = 7, bool negrita = false);

// Moves an element to `x` pixels with `ancho` pixels; a width of 0 hides it.
void Colocar(report::Element &e, double x, double ancho);
