#include "TablasRegistros.h"

using enum db::FieldType;

// The label sheet shared by all buildings; the program uses its first row. Measures in
// millimetres; `Columns` counts label columns.
db::TableLayout TablaEtiquetas()
{
    return {
        "Etiquetas",
        {
            {"PaperWidth", Float},
            {"PaperLenght", Float},
            {"MarginTop", Float},
            {"MarginBottom", Float},
            {"MarginLeft", Float},
            {"MarginRight", Float},
            {"LabelHeight", Float},
            {"Columns", SmallInt},
            {"ColumnSpace", Float},
        },
        {},
        {},
    };
}
