#include "CamposNumerados.h"
#include "TablasComunes.h"
#include "NumerosQueNombran.h"

using enum db::FieldType;

namespace {

// The unit's coefficients (or fixed amounts): a negative one would credit the unit in the proration.
Campos Coeficientes()
{
    return CamposNumerados("COEF%1", 1, 10, Float, db::coefficient(db::MoneyLimit).called("el coeficiente"));
}

} // namespace

// One row per unit of a building with its owner's data. The owner code is the building code
// times 1000 plus the unit's number, and is how every other table refers to the unit. COEFn is
// the unit's proration coefficient of expense-sheet column n, or its fixed amount when the
// building marks that column as fixed.
db::TableLayout TablaPropieta()
{
    return {
        "Propieta",
        Campos{
            db::holding({"COD", Float}, NumerosQueNombran::Propietario),
            db::required({"NOMBRE", String, 50}),
            {"DIRECCION", String, 50},
            {"CPOSTAL", String, 8},
            {"LOCALIDAD", String, 50},
            {"PROVINCIA", String, 50},
            {"TELEFONO", String, 50},
            {"TELEFONO2", String, 50},
            {"MAIL", String, 255},
            {"LLAVES", String, 50},
            {"UNIDAD", String, 15},
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            {"GAS", String, 20},
            {"LUZ", String, 20},
            {"OSN", String, 20},
            {"MUNICIPAL", String, 20},
            {"INMOBIL", String, 20},
            {"POLIGONO", String, 15},
            {"COMENTARIO", Memo},
            {"HORARIO", String, 50},
        }
            + Coeficientes()
            + Campos{
                {"FECHA", Date},
                db::holding({"LIQUIDACIO", Float}, db::code()),
                db::holding({"LIQUID_EXT", Float}, db::code()),
            }
            // The four particular charges imputed every month: text, amount and rubro
            + CamposNumerados("GASTO%1", 1, 4, String, 50)
            + CamposNumerados("MONTOFIJO%1", 1, 4, Currency, db::money())
            + CamposNumerados("RUBRO%1", 1, 4, SmallInt, NumerosQueNombran::Rubro)
            + Campos{
                {"ETIQUETA", Boolean},
                db::holding({"SUPERFICIE", Float}, db::quantity(0, db::MoneyLimit)),
                db::holding({"SUPERFICIE_CUBIERTA", Float}, db::quantity(0, db::MoneyLimit)),
                {"CPE", String, 30},
            },
        {"COD"},
        {{"byNombre", {"NOMBRE"}, true}},
    };
}
