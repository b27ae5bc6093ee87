#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The payments of the networks already booked, and apart from each payment the network's
// commission the owner bore (charged as a particular expense, or taken off the payment), so that
// neither is booked twice. A payment is known by its record's own content (`Pago`), whatever
// file, line ends, neighbours or network mode brought it; `Red` is the network mode it was read
// in, `Archivo` the SHA-256 of the file's bytes, so a file applied in one mode is refused in every
// other. The owner, date and amount let a like payment be told to the clerk; a list's owners'
// payments are read by them (the index by owner and date). The key makes a second booking fail,
// also when two workstations apply one list at once; rows recorded by the version that knew a
// payment only within its network may share `Pago` across networks.
db::TableLayout TablaPagosAplicados()
{
    return {
        "PagosAplicados",
        {
            db::holding({"Red", SmallInt}, db::code()),
            {"Pago", String, 64},
            db::holding({"Clase", SmallInt}, db::code()),
            db::holding({"Propietario", Integer}, NumerosQueNombran::Propietario),
            {"Fecha", Date},
            db::holding({"Importe", Float}, db::money()),
            {"Archivo", String, 64},
            {"Aplicado", DateTime},
        },
        {"Red", "Pago", "Clase"},
        {{"byFecha", {"Fecha"}}, {"byArchivo", {"Archivo"}}, {"byPropietario", {"Propietario", "Fecha"}}},
    };
}
