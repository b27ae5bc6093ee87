/*
 * Rounds a sample amount counted in units of 1 or 10: 125 by tens is 12.5, giving base 120, which
 * kinds 0 and 2 raise to 130.
 */
#include "quor/registers/reglas/EjemploDeRedondeo.h"

#include <cmath>

double EjemploDeRedondeo(double importe, int paso, int tipo)
{
    if ((paso != 0 && paso != 1) || tipo < 0 || tipo > 2)
        return importe;
    const double unidad = paso == 0 ? 1 : 10;
    const double cociente = importe / unidad;
    const double base = std::trunc(cociente) * unidad;
    switch (tipo) {
    case 0:
        return base + unidad;
    case 1:
        return base;
    default:
        return cociente - std::trunc(cociente) >= 0.5 ? base + unidad : base;
    }
}
