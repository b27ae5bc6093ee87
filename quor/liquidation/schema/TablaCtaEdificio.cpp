#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// One row per expense sheet of a building and account: its dates and period, the options of the
// sheet, the column totals of its lines and the amount of each column to prorate. Sheet numbers
// run per building and account; installment sheets of the other accounts also carry CUOTA.
db::TableLayout TablaCtaEdificio()
{
    return {
        "CtaEdificio",
        Campos{
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"PLANILLA", Float}, db::code()),
            db::holding({"CUENTA", Float}, NumerosQueNombran::Cuenta),
            db::holding({"CUOTA", SmallInt}, db::code()),
            db::holding({"TIPO", SmallInt}, db::code(2)),
            {"FECHA", Date},
            {"LIQUIDADA", Boolean},
            db::holding({"CUOTAS_TOT", SmallInt}, db::count()),
            {"NOMBRE", String, 50},
            {"DESCRIPCIO", String, 50},
            {"PERIODO", String, 30},
            {"NOTAS", FormattedMemo},
            {"VENCE", Date},
            {"VENCE2", Date},
        }
            + CamposNumerados("TOTAL_COL%1", 1, 10, Float, db::money())
            + Campos{db::holding({"TOTAL", Float}, db::money())}
            + CamposNumerados("PRORRATEAR%1", 1, 10, Float, db::money())
            + Campos{
                // The sheet's first slip number: a count, whole and never below zero.
                db::holding(db::shownAs({"BOLETANRO", Float}, "#0"), db::code()),
                {"BOLETA", Boolean},
                {"PORCENTUALES", Boolean},
                {"PRORRATEOFIJO", Boolean},
                db::holding({"PERIODO_ID", SmallInt}, db::code()),
            },
        {"EDIFICIO", "PLANILLA", "CUENTA"},
        {},
    };
}
