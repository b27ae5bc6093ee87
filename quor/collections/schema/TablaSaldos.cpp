#include "TablasCobranzas.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// One row per owner and expense account. Balances are plain numbers rounded to cents before
// each post; the *_ANTERIOR fields keep what the last accepted liquidation left, for the next one.
db::TableLayout TablaSaldos()
{
    return {
        "Saldos",
        {
            db::holding({"PROPIETARI", Float}, NumerosQueNombran::Propietario),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            {"DESCRIPCIO", String, 50},
            db::holding({"SALDO_E", Float}, db::money()),
            db::holding({"SALDO_I", Float}, db::money()),
            db::holding({"SALDO_G", Float}, db::money()),
            {"FECHA", Date},
            {"LEGALES", Boolean},
            {"TEXTO_LEGA", String, 30},
            {"NOTA_LEGAL", String, 200},
            {"BOLETA", Boolean},
            {"DESCRIPCION_ANTERIOR", String, 50},
            db::holding({"CAPITAL_ANTERIOR", Float}, db::money()),
            db::holding({"INTERES_ANTERIOR", Float}, db::money()),
            db::holding({"GASTOS_ANTERIOR", Float}, db::money()),
            db::holding({"TOTAL_ANTERIOR", Float}, db::money()),
            db::holding({"REDONDEO_ANTERIOR", Float}, db::money()),
        },
        {"PROPIETARI", "CUENTA"},
        {},
    };
}
