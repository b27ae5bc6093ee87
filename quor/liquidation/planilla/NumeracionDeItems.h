#pragma once

#include <optional>

// Where a line goes within its rubro of an expense sheet. Items keep the rubro's lines in order:
// its title at 0, its subtotal at 99999, and the lines between, not always five apart.
namespace NumeracionDeItems {

constexpr double Titulo = 0;
constexpr double Subtotal = 99999;

// A line inserted after the line of item `a`: halfway to the next line `b` of the same rubro, or
// five further when that next line is the subtotal and there is room before it, or when the next
// line belongs to another rubro (no `b`). 10 and 15 give 12.5; 99990 before the subtotal 99995;
// 99996 before it 99997.5.
double Insertado(double a, std::optional<double> b);

// A line dropped into a rubro whose last line has item `ultimo` (none: an empty rubro): the whole
// part of that item + 5.
double Soltado(std::optional<double> ultimo);

} // namespace NumeracionDeItems
