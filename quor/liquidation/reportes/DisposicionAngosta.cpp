/*
 * Shares the width right of the owner among the printed columns, placing them from left to right
 * with one running edge.
 */
#include "quor/liquidation/reportes/DisposicionAngosta.h"

DisposicionAngosta DisponerAngosta(int ancho, bool pagos, bool coeficientes, bool ultima)
{
    DisposicionAngosta d;
    d.casillas = 7 + (pagos ? 1 : 0) + (ultima ? 1 : 0) + (coeficientes ? 2 : 0);
    // Whole pixels only; the remainder widens the owner's part. With 700 pixels, payments and a
    // last column: 9 columns of 530 / 9 = 58, starting at 700 - 522 = 178 and ending exactly at
    // 700.
    d.paso = (ancho - 170) / d.casillas;
    int x = ancho - d.casillas * d.paso;
    if (pagos) {
        d.pagos = x;
        x += d.paso;
    }
    if (coeficientes) {
        d.coeficientes = {x, x + d.paso};
        x += 2 * d.paso;
    }
    for (int &columna : d.importes) {
        columna = x;
        x += d.paso;
    }
    if (ultima)
        d.ultima = x;
    return d;
}
