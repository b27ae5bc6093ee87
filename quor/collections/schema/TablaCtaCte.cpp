#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The owners' current-account entries, each with the three balances after it.
// No primary key: an account's entries are read in the order they were added, and two
// workstations may give one account the same NROOP, which a unique key would refuse.
// Every reader filters on owner and account, hence the index on both; it also holds the entry
// number, so the next number of an account is read from the index alone. What an owner collected
// over some days (the likeness of an imported payment) is read by owner and date, in the order
// of the day's accounts and entries.
// `CLASE` is what made the entry and `RED`, of a network's booking, the network's mode
// (ClasesDeEntrada.h): written by each writer as it makes the entry, empty in the entries of
// earlier versions whose kind could not be known.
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
            db::holding({"CLASE", SmallInt}, db::codeFrom(1, 6)),
            db::holding({"RED", SmallInt}, db::codeFrom(2, 18)),
        },
        {},
        {
            {"byPropietario", {"PROPIETARI", "CUENTA", "NROOP"}},
            {"byPropietarioFecha", {"PROPIETARI", "FECHA", "CUENTA", "NROOP"}},
        },
    };
}
