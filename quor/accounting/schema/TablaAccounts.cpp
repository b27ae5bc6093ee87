#include "TablasContabilidad.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The accounts of each building: expense accounts and bank current accounts (CTACTE). The
// four-character code is what the user types to name building and account at once.
db::TableLayout TablaAccounts()
{
    return {
        "Accounts",
        {
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"NUMERO", Float}, NumerosQueNombran::Cuenta),
            {"CODIGO", String, 4},
            {"NOMBRE", String, 50},
            {"CTACTE", Boolean},
        },
        {"EDIFICIO", "NUMERO"},
        {
            {"byCodigo", {"CODIGO"}},
        },
    };
}
