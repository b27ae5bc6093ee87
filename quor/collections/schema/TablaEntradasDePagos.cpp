#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The current-account entries each payment of "PagosAplicados" booked, written in the same
// transaction: what the books explain is then read, not guessed, whatever date the "Fecha" box
// booked it on. A payment's entries of one account take consecutive numbers (NROOP), so each
// account is kept as "cuenta:desde-hasta", blank-separated, in `Entradas`; `Fecha` is the date the
// entries carry, by which the entries of an owner's days are named (hence the index on both). A
// payment recorded without a row here was booked by an earlier version, which kept no such record.
db::TableLayout TablaEntradasDePagos()
{
    return {
        "EntradasDePagos",
        {
            db::holding({"Red", SmallInt}, db::code()),
            {"Pago", String, 64},
            db::holding({"Propietario", Integer}, NumerosQueNombran::Propietario),
            {"Fecha", Date},
            {"Entradas", Memo},
        },
        {"Red", "Pago"},
        {{"byPropietario", {"Propietario", "Fecha"}}},
    };
}
