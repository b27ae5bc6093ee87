#include "TablasFundacion.h"

using enum db::FieldType;

// The desktop pictures offered by the themes dialog; the rows come with the data folder and the
// program only reads them. Theme 0 stands for no picture.
db::TableLayout TablaTemas()
{
    return {
        "Temas",
        {
            db::holding({"ID", Integer}, db::code()),
            {"NOMBRE", String, 50},
            {"IMAGEN", Graphic},
        },
        {"ID"},
        {},
    };
}
