#pragma once

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <initializer_list>
#include <optional>
#include <vector>

// Where the books hold a payment like a listed one.
struct PagoSemejante {
    const PagoAplicado *aplicado = nullptr; // booked from a network's file; null: seen in the current accounts
    QDate dia;                              // of the current-account entries that collected it
};

// The payments the books hold, each of which one listed payment at most is found to be: those
// recorded as booked (PagosAplicados, by owner, the payment's own date and amount, whatever date
// it was booked on) and what the owners' current accounts collected that no such payment
// explains (a desk collection, a payment an earlier version booked). A payment is found like a
// listed one when its owner and amount are the same, to the cent, and its date is the listed
// one; the current accounts' entries of one booking, on its booking date, add up to it (less the
// commission taken off). What else the owner paid that day does not matter.
class PagosSemejantes
{
public:
    // `aplicados`: the payments recorded as booked; their entries in `cobros` are theirs.
    PagosSemejantes(const QList<PagoAplicado> &aplicados, CobrosDelDia cobros);

    // `aplicado` is the payment a listed row is by its identity: no other row is found like it.
    void tomar(const PagoAplicado *aplicado);
    // The current-account entries of a listed payment an earlier version booked, taken.
    void tomarCobro(const PagoAplicado &listado, qint64 comision);
    // The booked payment like `listado`, taken; nothing when none is left.
    std::optional<PagoSemejante> tomarSemejante(const PagoAplicado &listado, qint64 comision);

private:
    // Entries of the owner of `p` that add up to its amount (or to it less `comision`), on its
    // date or, booked on a date chosen in its place, on one of the days after; taken for `quien`
    // (a recorded payment's place in registrados_, from 1, or a listed payment after them). The day.
    std::optional<QDate> tomarCobros(const PagoAplicado &p, qint64 comision, int quien);
    std::optional<QDate> tomarDespues(const PagoAplicado &p, std::initializer_list<qint64> objetivos, int quien);
    // tomarCobros for a listed payment.
    std::optional<QDate> tomarListado(const PagoAplicado &p, qint64 comision);

    std::vector<const PagoAplicado *> registrados_; // first booked first
    int listados_ = 0;

    // Owner, day and amount, as a like payment is told.
    struct Semejanza {
        int propietario = 0;
        qint64 dia = 0, importe = 0;
        explicit Semejanza(const PagoAplicado &p);
        friend bool operator==(const Semejanza &, const Semejanza &) = default;
        friend size_t qHash(const Semejanza &s, size_t semilla = 0) { return qHashMulti(semilla, s.propietario, s.dia, s.importe); }
    };
    QHash<Semejanza, QList<const PagoAplicado *>> libres_; // each in the order booked
    CobrosDelDia cobros_;
};

// How many days after a payment's own date its entries may be dated when the list was booked on a
// date chosen in its place.
constexpr int DiasDeFechaElegida = 31;
