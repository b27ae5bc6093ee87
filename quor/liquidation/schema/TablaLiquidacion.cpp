#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// One row per owner of a liquidated sheet: the unit's share of each column, the balances carried
// from its account, the interest, the total and the amount to pay, its payments of the period and
// its slip number. The *_ANTERIOR fields copy the balance row's record of the previous liquidation.
db::TableLayout TablaLiquidacion()
{
    return {
        "Liquidacion",
        Campos{
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"NUMERO", Float}, db::code()),
            db::holding({"CUOTA", SmallInt}, db::code()),
            db::holding({"TIPOCUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"PROPIETARI", Float}, NumerosQueNombran::Propietario),
            {"FECHA", Date},
            {"NOMBREPRO", String, 30},
            {"UNIDAD", String, 15},
        }
            + CamposNumerados("TOTAL_COL%1", 1, 10, Float, db::money())
            + Campos{db::holding({"TOTAL_EXPE", Float}, db::money())}
            + CamposNumerados("COEF%1", 1, 10, Float, db::coefficient(db::MoneyLimit).called("el coeficiente"))
            + Campos{
                db::holding({"SALDO_ANTE", Float}, db::money()),
                db::holding({"INTERES_PERIODO", Float}, db::money()),
                db::holding({"INTERESES", Float}, db::money()),
                db::holding({"GASTOS_EXT", Float}, db::money()),
                db::holding({"SUBTOTAL", Float}, db::money()),
                {"LEGALES", Boolean},
                {"TEXTO_LEGA", String, 30},
                {"VENCE", Date},
                {"TEXTOEXTRA", String, 200},
                db::holding({"IMPORTE_EX", Float}, db::money()),
                db::holding({"IMPORTE_T", Float}, db::money()),
                db::holding({"PAGOS", Float}, db::money()),
                db::holding({"REDONDEO", Float}, db::money()),
                {"DESCRIPCION_ANTERIOR", String, 50},
                db::holding({"CAPITAL_ANTERIOR", Currency}, db::money()),
                db::holding({"INTERES_ANTERIOR", Currency}, db::money()),
                db::holding({"GASTOS_ANTERIOR", Currency}, db::money()),
                db::holding({"TOTAL_ANTERIOR", Currency}, db::money()),
                db::holding({"REDONDEO_ANTERIOR", Currency}, db::money()),
                db::holding({"RECIBONRO", Float}, db::code()),
            },
        {"EDIFICIO", "NUMERO", "TIPOCUENTA", "PROPIETARI"},
        {{"byTipoCuenta", {"TIPOCUENTA"}}},
    };
}
