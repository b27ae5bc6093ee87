#include "TablasCobranzas.h"

using enum db::FieldType;

// One row per owner and expense account. Balances are plain numbers rounded to cents before
// each post; the *_ANTERIOR fields keep what the last accepted liquidation left, for the next one.
db::TableLayout TablaSaldos()
{
    return {
        "Saldos",
        {
            {"PROPIETARI", Float},
            {"CUENTA", Float},
            {"EDIFICIO", SmallInt},
            {"DESCRIPCIO", String, 50},
            {"SALDO_E", Float},
            {"SALDO_I", Float},
            {"SALDO_G", Float},
            {"FECHA", Date},
            {"LEGALES", Boolean},
            {"TEXTO_LEGA", String, 30},
            {"NOTA_LEGAL", String, 200},
            {"BOLETA", Boolean},
            {"DESCRIPCION_ANTERIOR", String, 50},
            {"CAPITAL_ANTERIOR", Float},
            {"INTERES_ANTERIOR", Float},
            {"GASTOS_ANTERIOR", Float},
            {"TOTAL_ANTERIOR", Float},
            {"REDONDEO_ANTERIOR", Float},
        },
        {"PROPIETARI", "CUENTA"},
        {},
    };
}
