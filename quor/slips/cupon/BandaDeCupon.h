#pragma once

#include "quor/slips/cupon/CargaDeCupon.h"

class ElementosDePlantilla;

// What one printed coupon shows: the account as the window loaded it, the amounts of its last
// computation, its list with the ticks and the new due date.
struct CuponAImprimir {
    CuponCargado cargado;
    Cupon cupon;
    QList<ItemDeCupon> items;
    QDate nuevo;
    bool redondeo = false; // "Redondeo:" ticked
    double propietario = 0;
    int cuenta = 0, edificio = 0;
};

// Fills the coupon elements a template has (the others are skipped): the unit and agreement,
// both amounts up to each due date, the first one in words, the surcharge and its days, both
// dates, the electronic-payment code, the detail of the ticked items with the surcharge and the
// rounding, and the Rapipago and Roela bar codes with the Roela totals. A code is drawn only for
// a first amount above 0. Returns the Rapipago digits as drawn in `BarCodeRP`, empty when none is.
QString LlenarBandaDeCupon(const ElementosDePlantilla &elementos, const CuponAImprimir &cupon);
