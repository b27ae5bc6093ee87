#include "TablasComunes.h"

using enum db::FieldType;

// One row: the administration's letterhead, signature notes, logo and tax data. A data folder
// whose table lacks CATEGORIA belongs to an older version and is not opened.
db::TableLayout TablaAdmin()
{
    return {
        "Admin",
        {
            {"NOMBRE", String, 50},
            {"DIRECCION", String, 100},
            {"TELEFONO", String, 100},
            {"COMENTARIO", String, 100},
            {"NOTA1", Memo},
            {"NOTA2", Memo},
            {"NOTA3", Memo},
            {"LOGO", String, 250},
            {"LOCALIDAD", String, 100},
            db::holding({"IMPCHEQUE", Float}, db::money()),
            {"VERSION", String, 10},
            {"CUIT", String, 20},
            {"MATRICULA", String, 20},
            {"CATEGORIA", String, 1},
            {"HORARIO", String, 100},
            db::holding({"SITFISCAL", Integer}, db::code(1)),
        },
        {},
        {},
    };
}
