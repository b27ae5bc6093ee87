/*
 * Picks the item number that places a new line within its rubro, from the neighbouring items
 * alone.
 */
#include "quor/liquidation/planilla/NumeracionDeItems.h"

#include <cmath>

namespace NumeracionDeItems {

double Insertado(double a, std::optional<double> b)
{
    if (!b || (*b == Subtotal && a + 5 < Subtotal))
        return a + 5;
    return (a + *b) / 2;
}

// Rounds to the nearest whole number, halves to the even one by default: 12.5 gives 17, 13.5 gives
// 19.
double Soltado(std::optional<double> ultimo)
{
    return (ultimo ? std::nearbyint(*ultimo) : 0) + 5;
}

} // namespace NumeracionDeItems
