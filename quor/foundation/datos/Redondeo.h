#pragma once

// How a building rounds the amounts of its owners (its REDONDEO, REDONDEOMINIMO, REDONDEOTIPO
// and COLUMNADEP).
struct ReglaDeRedondeo {
    bool redondear = false;  // the expensas are rounded at all
    int minimo = 0;          // 0: to whole units, 1: to tens; any other leaves amounts alone
    int tipo = 0;            // 0: up (away from zero), 1: down, 2: nearest; any other leaves them
    bool columnaDep = false; // the unit's number shows in the cents
};

// `importe` rounded by the building's unit and mode, judged on its absolute value and given back
// its sign: 10.01 up to units gives 11, 125 to the nearest ten gives 130, -10.01 up gives -11.
// A whole amount (of the unit) stays as it is.
double RedondearImporte(double importe, const ReglaDeRedondeo &regla);

// An owner's expensa: unchanged while the building does not round; otherwise rounded as above and,
// when the unit's number shows in the cents, unit / 100 added (unit 12, 99.40 up: 100.12).
double RedondearExpensa(int unidad, double importe, const ReglaDeRedondeo &regla);
