#include "CamposNumerados.h"
#include "TablasComunes.h"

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
            {"COD", SmallInt},
            {"NOMBRE", String, 50, true},
            {"DIRECCION", String, 50},
            {"TELEFONO", String, 50},
            {"CUIT", String, 20},
            {"LOCALIDAD", String, 50},
            {"PROVINCIA", String, 50},
            {"CPOSTAL", String, 8},
            {"CLAVE_SUTERYH", String, 10},
            {"CATEGORIA", SmallInt},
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
                db::nonNegative({"INTXEXP", Float}),
                // Slips and receipts
                {"BANCO", Float},
                // The last slip number handed out: a count, whole and never below zero.
                db::nonNegative(db::shownAs({"BOLETA", Float}, "#0")),
                {"REDONDEO", Boolean},
                {"REDONDEOMINIMO", SmallInt},
                {"REDONDEOTIPO", SmallInt},
                {"COLUMNADEP", Boolean},
                // Template paths; empty means the built-in report
                {"PLANILLA_G", String, 100},
                {"PLANILLA_P", String, 100},
                {"PLANILLA_EC", String, 100},
                // Accounting
                {"PERIODO", SmallInt},
                // Insurance
                {"SEG_CIA", String, 100},
                {"SEG_POL", String, 50},
                {"SEG_RIE", String, 100},
                {"SEG_ENDOSOS", String, 100},
            }
            + CamposNumerados("SEG_COBER%1", 1, 3, String, 50)
            + CamposNumerados("SEG_COBER%1", 4, 6, String, 100)
            + CamposNumerados("SEG_VAL%1", 1, 6, Currency)
            + Campos{
                {"SEG_IMP", Currency},
                {"SEG_CUOTAS", SmallInt},
                {"SEG_IMPORTE_CUOTA", Currency},
                {"SEG_ENDOSO_VALOR", Currency},
                {"SEG_ENDOSO_CUOTAS", SmallInt},
                {"SEG_ENDOSO_IMPORTE", Currency},
                {"IMPRIMIR_EN_PG", Boolean},
                {"SEG_FEC", Date},
                {"SEG_VEN", Date},
                {"VEN_CUOTA", Date},
                {"MATAFUEGOS", Date},
                {"PIE1", Memo},
                {"PIE2", Memo},
                // The building's record in the tax agency's information regime
                {"TIPO", Integer},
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
                {"CODPCIA", Integer},
                {"SUPERFICIE", Float},
            },
        {"COD"},
        {{"byNombre", {"NOMBRE"}, true}},
    };
}
