#include "TablasContabilidad.h"

using enum db::FieldType;

// Collection accounts and slip types: a building's BANCO names one row by CODIGO. NUMERO is the
// slip-type code when ARCHIVO names no template; CONVENIO is the agreement number with the network.
db::TableLayout TablaBancos()
{
    return {
        "Bancos",
        {
            {"CODIGO", Float},
            {"EDIFICIO", Float},
            {"NUMERO", String, 30},
            {"NOMBRE", String, 30},
            {"SUCURSAL", String, 5},
            {"CBU", String, 30},
            {"COMISION", Float},
            {"MONTO_MINIMO", Float},
            {"COMISION_MINIMA", Float},
            {"IVA", Float},
            {"CONVENIO", Float},
            {"TITULAR", String, 30},
            {"NOTAS", Memo},
            {"ARCHIVO", String, 100},
        },
        {"CODIGO"},
        {},
    };
}
