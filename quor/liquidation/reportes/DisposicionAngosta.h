#pragma once

#include <array>

// Where the amount columns of the narrow proration sheet stand, in pixels of a detail band
// `ancho` pixels wide. The first 170 pixels hold the owner; the rest is shared in equal steps
// among the columns printed: the payments and the two coefficients when asked for, the seven
// amounts (the two named columns, expensa, previous balance, interest, particular charges and
// subtotal) and, when the building rounds or has a deposit column, the amount to pay.
struct DisposicionAngosta {
    int casillas = 0;
    int paso = 0;
    int pagos = -1;              // left edge, -1 when not printed
    std::array<int, 2> coeficientes{-1, -1};
    std::array<int, 7> importes{};
    int ultima = -1;             // "Depositar" / "A pagar", -1 when not printed
};

DisposicionAngosta DisponerAngosta(int ancho, bool pagos, bool coeficientes, bool ultima);
