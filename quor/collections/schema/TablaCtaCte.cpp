#include "TablasCobranzas.h"

using enum db::FieldType;

// The owners' current-account entries, each with the three balances after it.
// No primary key: an account's entries are read in the order they were added, and two
// workstations may give one account the same NROOP, which a unique key would refuse.
// Every reader filters on owner and account, hence the index on both; it also holds the entry
// number, so the next number of an account is read from the index alone.
db::TableLayout TablaCtaCte()
{
    return {
        "CtaCte",
        {
            {"NROOP", Float},
            {"PROPIETARI", Float},
            {"CUENTA", Float},
            {"FECHA", Date},
            {"CONCEPTO", String, 255},
            {"EXPENSA_D", Float},
            {"EXPENSA_H", Float},
            {"EXPENSA_S", Float},
            {"INTERES_AC", Float},
            {"INTERES_PA", Float},
            {"GASTOS_DES", String, 255},
            {"GASTOS_D", Float},
            {"GASTOS_H", Float},
            {"GASTOS_S", Float},
            {"TOTAL", Float},
            {"REF", Float},
            {"RUBRO", SmallInt},
            {"PAGADO", Boolean},
        },
        {},
        {
            {"byPropietario", {"PROPIETARI", "CUENTA", "NROOP"}},
        },
    };
}
