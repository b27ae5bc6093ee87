#include "TablasCobranzas.h"

using enum db::FieldType;

// The payments of the networks already booked, and apart from each payment the network's
// commission the owner bore (charged as a particular expense, or taken off the payment), so that
// neither is booked twice. A payment is known within its network by its record's own content
// (`Pago`), whatever file, line ends or neighbours brought it; the owner, date and amount let a
// like payment of another file be told to the clerk. The key makes a second booking fail, also
// when two workstations apply one list at once.
db::TableLayout TablaPagosAplicados()
{
    return {
        "PagosAplicados",
        {
            {"Red", SmallInt},
            {"Pago", String, 64},
            {"Clase", SmallInt},
            {"Propietario", Integer},
            {"Fecha", Date},
            {"Importe", Float},
            {"Archivo", String, 64},
            {"Aplicado", DateTime},
        },
        {"Red", "Pago", "Clase"},
        {{"byFecha", {"Red", "Fecha"}}},
    };
}
