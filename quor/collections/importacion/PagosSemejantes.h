#pragma once

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDate>
#include <QList>

#include <optional>

// A payment of the list as its likeness is told: the values its reader read, amounts in
// ten-thousandths.
struct PagoListado {
    int propietario = 0;
    QDate fecha;
    qint64 importe = 0;
    qint64 comision = 0; // the network's, as its reader read it; 0: none
    // What the row is by its identity, and so like no other payment: a recorded payment, or a row
    // an earlier version recorded of this very file (whose current-account entries are its own).
    const PagoAplicado *aplicado = nullptr;
    bool registradoAntes = false;
};

// Where the books hold a payment like a listed one.
struct PagoSemejante {
    const PagoAplicado *aplicado = nullptr; // recorded as booked; null: seen in the current accounts
    QDate dia;                              // of the current-account entries that collected it
};

// How many days after a payment's own date its entries may be dated when the list was booked on a
// date chosen in its place.
constexpr int DiasDeFechaElegida = 31;

// The booked payment each of `listados` is like, one to one, worked out for the whole list at
// once so that the order of its rows never changes the answer. The books are the payments recorded
// as booked (`aplicados`: owner, the payment's own date and amount) and what the owners' current
// accounts collected (`cobros`) that no recorded payment explains. First every recorded payment,
// and every row an earlier version recorded of this file, takes its own entries: on its own date,
// else on one day of the window after it (a list booked on a date chosen in the "Fecha" box),
// nearest day first. The rows that are a recorded payment by identity take it. Then the others,
// in the order of their owner, date and amount: a recorded payment equal in owner, date and
// amount; then, each on its own date, a desk receipt of its amount or a network's entries that
// add up to it (or to it less the commission); then, nearest day first, a network's entries on one
// day of the window. A desk receipt counts only on the payment's own date.
QList<std::optional<PagoSemejante>> BuscarSemejantes(const QList<PagoAplicado> &aplicados, CobrosDelDia cobros,
                                                      const QList<PagoListado> &listados);
