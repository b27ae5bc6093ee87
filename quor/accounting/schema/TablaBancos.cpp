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
            db::holding(db::shownAs({"CODIGO", Float}, "#0"), db::code()),
            db::holding(db::shownAs({"EDIFICIO", Float}, "#0"), db::code(32767)),
            {"NUMERO", String, 30},
            {"NOMBRE", String, 30},
            {"SUCURSAL", String, 5},
            {"CBU", String, 30},
            db::holding({"COMISION", Float}, db::rate(-db::MoneyLimit, db::MoneyLimit).called("la comisión")),
            db::holding({"MONTO_MINIMO", Float}, db::moneyFromZero()),
            db::holding({"COMISION_MINIMA", Float}, db::moneyFromZero()),
            db::holding({"IVA", Float}, db::rate(0, db::MoneyLimit).called("el IVA")),
            db::holding(db::shownAs({"CONVENIO", Float}, "#0"), db::code()),
            {"TITULAR", String, 30},
            {"NOTAS", Memo},
            {"ARCHIVO", String, 100},
        },
        {"CODIGO"},
        {},
    };
}
