#include "CamposNumerados.h"
#include "TablasComunes.h"

using enum db::FieldType;

namespace {

// The unit's coefficients (or fixed amounts): a negative one would credit the unit in the proration.
Campos Coeficientes()
{
    Campos campos = CamposNumerados("COEF%1", 1, 10, Float);
    for (db::FieldDef &campo : campos)
        campo = db::nonNegative(campo);
    return campos;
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
            {"COD", Float},
            {"NOMBRE", String, 50, true},
            {"DIRECCION", String, 50},
            {"CPOSTAL", String, 8},
            {"LOCALIDAD", String, 50},
            {"PROVINCIA", String, 50},
            {"TELEFONO", String, 50},
            {"TELEFONO2", String, 50},
            {"MAIL", String, 255},
            {"LLAVES", String, 50},
            {"UNIDAD", String, 15},
            {"EDIFICIO", SmallInt},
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
                {"LIQUIDACIO", Float},
                {"LIQUID_EXT", Float},
            }
            // The four particular charges imputed every month: text, amount and rubro
            + CamposNumerados("GASTO%1", 1, 4, String, 50)
            + CamposNumerados("MONTOFIJO%1", 1, 4, Currency)
            + CamposNumerados("RUBRO%1", 1, 4, SmallInt)
            + Campos{
                {"ETIQUETA", Boolean},
                {"SUPERFICIE", Float},
                {"SUPERFICIE_CUBIERTA", Float},
                {"CPE", String, 30},
            },
        {"COD"},
        {{"byNombre", {"NOMBRE"}, true}},
    };
}
