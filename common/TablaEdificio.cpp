#include "CamposNumerados.h"
#include "TablasComunes.h"
#include "NumerosQueNombran.h"

using enum db::FieldType;

// One row per building. Besides its identity it carries what every subsystem works with for the
// building: the expense-sheet columns, the interest rate and rounding rule, the slip type and last
// slip number, the current accounting period and the template paths. The groups follow the pages
// of the buildings window.
db::TableLayout TablaEdificio()
{
    return {
        "Edificio",
        Campos{
            // Identity and address
            db::holding({"COD", SmallInt}, NumerosQueNombran::Edificio),
            db::required({"NOMBRE", String, 50}),
            {"DIRECCION", String, 50},
            {"TELEFONO", String, 50},
            {"CUIT", String, 20},
            {"LOCALIDAD", String, 50},
            {"PROVINCIA", String, 50},
            {"CPOSTAL", String, 8},
            {"CLAVE_SUTERYH", String, 10},
            // 1 to 4 choose the caretakers' pay column; any other category pays nothing, and only
            // one of 0 or less asks for a category.
            db::holding({"CATEGORIA", SmallInt}, db::anyCode()),
            {"COMENTARIO", Memo},
        }
            // The building's account numbers with each service and tax
            + CamposNumerados("GAS%1", 1, 3, String, 20)
            + CamposNumerados("OSN%1", 1, 3, String, 20)
            + CamposNumerados("MUNICIP%1", 1, 3, String, 20)
            + CamposNumerados("INMOBIL%1", 1, 3, String, 20)
            + CamposNumerados("LUZ%1", 1, 3, String, 20)
            // Expense-sheet columns: title, description and whether it holds fixed amounts
            + CamposNumerados("COL%1", 1, 10, String, 15)
            + CamposNumerados("COL_DESC%1", 1, 10, String, 30)
            + CamposNumerados("COL%1_FIJO", 1, 10, Boolean)
            + Campos{
                // The monthly interest rate in percent: a negative one would credit the late payer.
                // Every interest rule works with any rate above zero, so none is cut at 100.
                db::holding({"INTXEXP", Float}, db::rate(0, db::MoneyLimit).called("la tasa de interés")),
                // Slips and receipts
                db::holding({"BANCO", Float}, db::code()),
                // The last slip number handed out: a count, whole and never below zero.
                db::holding(db::shownAs({"BOLETA", Float}, "#0"), db::code()),
                {"REDONDEO", Boolean},
                // The rounding step (0 units, 1 tens) and kind (0 up, 1 down, 2 nearest): the
                // window offers those, and the rounding leaves an amount as it is under any other,
                // with the tens' threshold for any other step.
                db::holding({"REDONDEOMINIMO", SmallInt}, db::anyCode()),
                db::holding({"REDONDEOTIPO", SmallInt}, db::anyCode()),
                {"COLUMNADEP", Boolean},
                // Template paths; empty means the built-in report
                {"PLANILLA_G", String, 100},
                {"PLANILLA_P", String, 100},
                {"PLANILLA_EC", String, 100},
                // Accounting
                db::holding({"PERIODO", SmallInt}, db::code()),
                // Insurance
                {"SEG_CIA", String, 100},
                {"SEG_POL", String, 50},
                {"SEG_RIE", String, 100},
                {"SEG_ENDOSOS", String, 100},
            }
            + CamposNumerados("SEG_COBER%1", 1, 3, String, 50)
            + CamposNumerados("SEG_COBER%1", 4, 6, String, 100)
            + CamposNumerados("SEG_VAL%1", 1, 6, Currency, db::moneyFromZero())
            + Campos{
                db::holding({"SEG_IMP", Currency}, db::moneyFromZero()),
                db::holding({"SEG_CUOTAS", SmallInt}, db::count()),
                db::holding({"SEG_IMPORTE_CUOTA", Currency}, db::moneyFromZero()),
                db::holding({"SEG_ENDOSO_VALOR", Currency}, db::moneyFromZero()),
                db::holding({"SEG_ENDOSO_CUOTAS", SmallInt}, db::count()),
                db::holding({"SEG_ENDOSO_IMPORTE", Currency}, db::moneyFromZero()),
                {"IMPRIMIR_EN_PG", Boolean},
                {"SEG_FEC", Date},
                {"SEG_VEN", Date},
                {"VEN_CUOTA", Date},
                {"MATAFUEGOS", Date},
                {"PIE1", Memo},
                {"PIE2", Memo},
                // The building's record in the tax agency's information regime
                db::holding({"TIPO", Integer}, db::code()),
                {"OTROS", String, 50},
                {"RAZONSOCIAL", String, 50},
                {"NOMBRECOMERCIAL", String, 50},
                {"CALLE", String, 30},
                {"NUMERO", String, 6},
                {"PISO", String, 5},
                {"DEPTO", String, 5},
                {"SECTOR", String, 5},
                {"TORRE", String, 5},
                {"MANZANA", String, 5},
                {"LOCALIDAD2", String, 60},
                {"CODPOSTAL", String, 10},
                db::holding({"CODPCIA", Integer}, db::codeFrom(-1, 23)),
                db::holding({"SUPERFICIE", Float}, db::quantity(0, db::MoneyLimit)),
            },
        {"COD"},
        {{"byNombre", {"NOMBRE"}, true}},
    };
}
