#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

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
            db::holding({"NROOP", Float}, db::code()),
            db::holding({"PROPIETARI", Float}, NumerosQueNombran::Propietario),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            {"FECHA", Date},
            {"CONCEPTO", String, 255},
            db::holding({"EXPENSA_D", Float}, db::money()),
            db::holding({"EXPENSA_H", Float}, db::money()),
            db::holding({"EXPENSA_S", Float}, db::money()),
            db::holding({"INTERES_AC", Float}, db::money()),
            db::holding({"INTERES_PA", Float}, db::money()),
            {"GASTOS_DES", String, 255},
            db::holding({"GASTOS_D", Float}, db::money()),
            db::holding({"GASTOS_H", Float}, db::money()),
            db::holding({"GASTOS_S", Float}, db::money()),
            db::holding({"TOTAL", Float}, db::money()),
            db::holding({"REF", Float}, db::code()),
            db::holding({"RUBRO", SmallInt}, NumerosQueNombran::Rubro),
            {"PAGADO", Boolean},
        },
        {},
        {
            {"byPropietario", {"PROPIETARI", "CUENTA", "NROOP"}},
        },
    };
}
