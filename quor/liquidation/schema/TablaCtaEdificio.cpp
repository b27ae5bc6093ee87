#include "TablasLiquidacion.h"

#include "common/CamposNumerados.h"

using enum db::FieldType;

// One row per expense sheet of a building and account: its dates and period, the options of the
// sheet, the column totals of its lines and the amount of each column to prorate. Sheet numbers
// run per building and account; installment sheets of the other accounts also carry CUOTA.
db::TableLayout TablaCtaEdificio()
{
    return {
        "CtaEdificio",
        Campos{
            {"EDIFICIO", SmallInt},
            {"PLANILLA", Float},
            {"CUENTA", Float},
            {"CUOTA", SmallInt},
            {"TIPO", SmallInt},
            {"FECHA", Date},
            {"LIQUIDADA", Boolean},
            {"CUOTAS_TOT", SmallInt},
            {"NOMBRE", String, 50},
            {"DESCRIPCIO", String, 50},
            {"PERIODO", String, 30},
            {"NOTAS", FormattedMemo},
            {"VENCE", Date},
            {"VENCE2", Date},
        }
            + CamposNumerados("TOTAL_COL%1", 1, 10, Float)
            + Campos{{"TOTAL", Float}}
            + CamposNumerados("PRORRATEAR%1", 1, 10, Float)
            + Campos{
                // The sheet's first slip number: a count, whole and never below zero.
                db::nonNegative(db::shownAs({"BOLETANRO", Float}, "#0")),
                {"BOLETA", Boolean},
                {"PORCENTUALES", Boolean},
                {"PRORRATEOFIJO", Boolean},
                {"PERIODO_ID", SmallInt},
            },
        {"EDIFICIO", "PLANILLA", "CUENTA"},
        {},
    };
}
