#include "TablasRegistros.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// The caretakers of the buildings. BRUTO is the pay of the caretaker's task in the category of
// the caretaker's building, stored when accepted or recomputed; NETO comes from the last pay
// slip. CPF to DTOS are kept for existing files and mean nothing to the program.
db::TableLayout TablaEncargados()
{
    return {
        "Encargados",
        {
            db::holding({"CODIGO", Integer}, db::code()),
            db::holding({"EDIFICIO", Integer}, NumerosQueNombran::Edificio),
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
            db::holding({"CPF", Float}, db::money()),
            db::holding({"CUOTASINDICAL", Float}, db::money()),
            db::holding({"FONDOCOMP", Float}, db::money()),
            db::holding({"OTROS", Float}, db::money()),
            {"INCLUIR_CPF", Boolean},
            {"INCLUIR_CS", Boolean},
            {"INCLUIR_FC", Boolean},
            {"NOTAS", Memo},
            db::holding({"TAREA", Integer}, db::code()),
            db::holding({"BASICO", Float}, db::money()),
            db::holding({"CONDTO", Float}, db::money()),
            db::holding({"SINDTO", Float}, db::money()),
            db::holding({"DTOS", Float}, db::money()),
            db::holding({"BRUTO", Float}, db::money()),
            db::holding({"NETO", Float}, db::money()),
            {"HORARIO", String, 100},
            db::holding({"LEGAJO", Integer}, db::code()),
        },
        {"CODIGO"},
        {},
    };
}
