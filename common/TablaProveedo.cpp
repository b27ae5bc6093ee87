#include "TablasComunes.h"
#include "NumerosQueNombran.h"

using enum db::FieldType;

// The suppliers of all buildings. Codes are whole numbers kept in a float field; the windows
// list suppliers by name.
db::TableLayout TablaProveedo()
{
    return {
        "Proveedo",
        {
            db::holding({"COD", Float}, NumerosQueNombran::Proveedor),
            db::required({"NOMBRE", String, 50}),
            {"DIRECCION", String, 50},
            {"LOCALIDAD", String, 50},
            {"CPOSTAL", String, 10},
            {"TELEFONO", String, 50},
            {"TELEFONO2", String, 50},
            {"MAIL", String, 50},
            {"RUBROS", String, 50},
            {"CBU", String, 30},
            {"BANCO", String, 50},
            {"COMENTARIO", Memo},
            {"CUIT", String, 20},
        },
        {"COD"},
        {{"ByNombre", {"NOMBRE"}, true}},
    };
}
