#include "TablasContabilidad.h"

using enum db::FieldType;

// Collection accounts and slip types: a building's BANCO names one row by CODIGO. NUMERO is the
// slip-type code when ARCHIVO names no template; CONVENIO is the agreement number with the network,
// which the payment codes carry whole. A negative COMISION means none above the minimum amount; the
// minimums and the tax rate have no meaning below zero.
db::TableLayout TablaBancos()
{
    return {
        "Bancos",
        {
            db::shownAs({"CODIGO", Float}, "#0"),
            db::shownAs({"EDIFICIO", Float}, "#0"),
            {"NUMERO", String, 30},
            {"NOMBRE", String, 30},
            {"SUCURSAL", String, 5},
            {"CBU", String, 30},
            {"COMISION", Float},
            db::nonNegative({"MONTO_MINIMO", Float}),
            db::nonNegative({"COMISION_MINIMA", Float}),
            db::nonNegative({"IVA", Float}),
            db::nonNegative(db::shownAs({"CONVENIO", Float}, "#0")),
            {"TITULAR", String, 30},
            {"NOTAS", Memo},
            {"ARCHIVO", String, 100},
        },
        {"CODIGO"},
        {},
    };
}
