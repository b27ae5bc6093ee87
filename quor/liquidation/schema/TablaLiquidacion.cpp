#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"

using enum db::FieldType;

// One row per owner of a liquidated sheet: the unit's share of each column, the balances carried
// from its account, the interest, the total and the amount to pay, its payments of the period and
// its slip number. The *_ANTERIOR fields copy the balance row's record of the previous liquidation.
db::TableLayout TablaLiquidacion()
{
    return {
        "Liquidacion",
        Campos{
            {"EDIFICIO", SmallInt},
            {"NUMERO", Float},
            {"CUOTA", SmallInt},
            {"TIPOCUENTA", Float},
            {"PROPIETARI", Float},
            {"FECHA", Date},
            {"NOMBREPRO", String, 30},
            {"UNIDAD", String, 15},
        }
            + CamposNumerados("TOTAL_COL%1", 1, 10, Float)
            + Campos{{"TOTAL_EXPE", Float}}
            + CamposNumerados("COEF%1", 1, 10, Float)
            + Campos{
                {"SALDO_ANTE", Float},
                {"INTERES_PERIODO", Float},
                {"INTERESES", Float},
                {"GASTOS_EXT", Float},
                {"SUBTOTAL", Float},
                {"LEGALES", Boolean},
                {"TEXTO_LEGA", String, 30},
                {"VENCE", Date},
                {"TEXTOEXTRA", String, 200},
                {"IMPORTE_EX", Float},
                {"IMPORTE_T", Float},
                {"PAGOS", Float},
                {"REDONDEO", Float},
                {"DESCRIPCION_ANTERIOR", String, 50},
                {"CAPITAL_ANTERIOR", Currency},
                {"INTERES_ANTERIOR", Currency},
                {"GASTOS_ANTERIOR", Currency},
                {"TOTAL_ANTERIOR", Currency},
                {"REDONDEO_ANTERIOR", Currency},
                {"RECIBONRO", Float},
            },
        {"EDIFICIO", "NUMERO", "TIPOCUENTA", "PROPIETARI"},
        {{"byTipoCuenta", {"TIPOCUENTA"}}},
    };
}
