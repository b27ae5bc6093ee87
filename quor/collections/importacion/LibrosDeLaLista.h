#pragma once

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A listed payment as the books are read for it: its owner and its own date (invalid: none).
struct PagoPorLeer {
    int propietario = 0;
    QDate fecha;
};

// What the books hold that the payments of a list may be, or whose entries they may take.
struct LibrosDeLaLista {
    // Booked on the payments' own dates (every class), without a date, from the list's file, and
    // every payment an earlier version booked (with its commission) that the likeness may match.
    QList<PagoAplicado> aplicados;
    // The entries no record names, of the days the payments and those bookings may have taken.
    CobrosDelDia cobros;
};

// Reads, owner by owner, what the books hold of the payments `pagos` of the file `huella`, each
// owner over its own days and never over a span of the whole list, so that what a payment is
// found like depends on its own owner's payments and the books only. An owner's entries are read
// from the first of its payments' dates to 90 days (DiasDeFechaElegida) after the last; a payment
// an earlier version booked with no record of its entries takes part when its own window (its date
// and the 90 days after) reaches those days, and its window is then read as well, and so on for
// the bookings that reach it. `antesDeCadaLectura` runs before each read, of a few hundred
// owners at most: a long list's window is drawn while its books are read. Nothing, with `error`
// filled, when the books cannot be read.
std::optional<LibrosDeLaLista> LeerLibrosDeLaLista(db::Database &base, const QString &huella, const QList<PagoPorLeer> &pagos,
                                                   const std::function<void()> &antesDeCadaLectura, db::Error *error);
