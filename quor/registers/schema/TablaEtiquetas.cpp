#include "TablasRegistros.h"

using enum db::FieldType;

// The label sheet shared by all buildings; the program uses its first row. Measures in
// millimetres; `Columns` counts label columns.
db::TableLayout TablaEtiquetas()
{
    return {
        "Etiquetas",
        {
            db::holding({"PaperWidth", Float}, db::quantity(0, 9999)),
            db::holding({"PaperLenght", Float}, db::quantity(0, 9999)),
            db::holding({"MarginTop", Float}, db::quantity(0, 9999)),
            db::holding({"MarginBottom", Float}, db::quantity(0, 9999)),
            db::holding({"MarginLeft", Float}, db::quantity(0, 9999)),
            db::holding({"MarginRight", Float}, db::quantity(0, 9999)),
            db::holding({"LabelHeight", Float}, db::quantity(0, 9999)),
            db::holding({"Columns", SmallInt}, db::count(99)),
            db::holding({"ColumnSpace", Float}, db::quantity(0, 9999)),
        },
        {},
        {},
    };
}
