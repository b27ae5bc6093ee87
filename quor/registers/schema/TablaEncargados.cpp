#include "TablasRegistros.h"

using enum db::FieldType;

// The caretakers of the buildings. BRUTO is the pay of the caretaker's task in the category of
// the caretaker's building, stored when accepted or recomputed; NETO comes from the last pay
// slip. CPF to DTOS are kept for existing files and mean nothing to the program.
db::TableLayout TablaEncargados()
{
    return {
        "Encargados",
        {
            {"CODIGO", Integer},
            {"EDIFICIO", Integer},
            {"NOMBRE", String, 50},
            {"DIRECCION", String, 50},
            {"CPOSTAL", String, 8},
            {"LOCALIDAD", String, 50},
            {"PROVINCIA", String, 50},
            {"TELEFONO", String, 50},
            {"MAIL", String, 50},
            {"CUIL", String, 15},
            {"CARACTER", String, 1},
            {"ALTA", Date},
            {"BAJA", Date},
            {"CPF", Float},
            {"CUOTASINDICAL", Float},
            {"FONDOCOMP", Float},
            {"OTROS", Float},
            {"INCLUIR_CPF", Boolean},
            {"INCLUIR_CS", Boolean},
            {"INCLUIR_FC", Boolean},
            {"NOTAS", Memo},
            {"TAREA", Integer},
            {"BASICO", Float},
            {"CONDTO", Float},
            {"SINDTO", Float},
            {"DTOS", Float},
            {"BRUTO", Float},
            {"NETO", Float},
            {"HORARIO", String, 100},
            {"LEGAJO", Integer},
        },
        {"CODIGO"},
        {},
    };
}
