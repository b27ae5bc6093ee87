#pragma once

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

// A payment of the list as its likeness is told: every value its reader read, amounts in
// ten-thousandths. All of them tell alike rows apart; the list's order never does.
struct PagoListado {
    int propietario = 0;
    QDate fecha;
    qint64 importe = 0;
    qint64 comision = 0; // the network's, as its reader read it; 0: none
    qint64 recargo = 0;
    int dias = 0;
    int cuenta = 0;
    QString registro = {};
    // What the row is by its identity, and so like no other payment: a recorded payment, or a row
    // an earlier version recorded of this very file (by its line, with no record of its entries).
    const PagoAplicado *aplicado = nullptr;
    bool registradoAntes = false;
};

// Where the books hold a payment like a listed one.
struct PagoSemejante {
    const PagoAplicado *aplicado = nullptr; // recorded as booked; null: seen in the current accounts
    QDate dia;                              // of the current-account entries that collected it
};

// How many days after a payment's own date its entries may be dated when an earlier version
// booked it on a date chosen in its place, as the "Fecha" box takes any date: a quarter covers
// a list booked late, and reaches only entries no record names.
constexpr int DiasDeFechaElegida = 90;

// The booked payment each of `listados` is like, one to one, worked out for the whole list at
// once from the values of its rows, so that the order of its rows never changes the answer.
// `cobros` are the entries of the owners' current accounts that no record names as a payment's
// own (CobrosEnLosLibros): the office's own collections (desk receipts, mass collections) and
// what earlier versions booked. First the rows that are a recorded payment by identity take it;
// then the others, in the order of their values, a recorded payment equal in owner, date and
// amount. Then one matching, owner by owner, of the
// booked payments whose entries are not recorded (`aplicados` without them, and the rows an
// earlier version recorded of this file) and the rows still without, to the entries: each takes
// entries of one day that add up to its amount (or to it less the commission taken off: a row's
// own; for a booked payment, the one the row that is it lists or else the one of `comisiones`,
// what its network charged on it when it bore one), a network's (a run of consecutive entries of
// each account) on its own date or a day of the window after it, a row also one of the office's
// collections on its own date. The matching explains every booked payment it can, then every row
// it can, then on the nearest days.
QList<std::optional<PagoSemejante>> BuscarSemejantes(const QList<PagoAplicado> &aplicados, const CobrosDelDia &cobros,
                                                      const QList<PagoListado> &listados,
                                                      const QHash<const PagoAplicado *, qint64> &comisiones = {});
