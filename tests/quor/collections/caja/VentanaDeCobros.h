#pragma once

#include "tests/quor/collections/caja/LibrosDelModelo.h"

#include <QDate>
#include <QString>

#include <map>

// The window of docs/pagos-importados.md, decided by the model on its own: each payment that looks
// for entries may take, all on one day, the entries no record names of a network's bookings that
// add up to its amount or to it less its commission (to the cent), a run of consecutive entries
// of each account it paid, on its own date or a day of the 90 after it; a row may also take a
// desk receipt of its amount on its own date. Of all the ways to give payments disjoint entries,
// the ones that explain the most booked payments, then the most rows, then lie nearest count.
//
// `halladas`: the rows of the owner the list shows like what the current account collected,
// each with the day it names. Empty when some best way of the rule finds exactly those rows on
// those days; otherwise what is wrong. Nothing is said (empty) when the search would run past
// what a test can wait for.
QString ComprobarVentana(const VentanaDelPropietario &ventana, const std::map<int, QDate> &halladas);
