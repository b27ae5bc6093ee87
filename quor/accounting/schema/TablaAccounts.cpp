#include "TablasContabilidad.h"

using enum db::FieldType;

// The accounts of each building: expense accounts and bank current accounts (CTACTE). The
// four-character code is what the user types to name building and account at once.
db::TableLayout TablaAccounts()
{
    return {
        "Accounts",
        {
            db::holding({"EDIFICIO", SmallInt}, db::code()),
            db::holding({"NUMERO", Float}, db::code(32767)),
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
