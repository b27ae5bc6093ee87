#include "TablasCobranzas.h"

using enum db::FieldType;

// Demand-letter models: rich-text body and footer with variables in braces. `Header` belongs to
// the table file although no window reads or writes it.
db::TableLayout TablaIntimaciones()
{
    return {
        "Intimaciones",
        {
            db::holding({"Codigo", Float}, db::code()),
            {"Header", FormattedMemo},
            {"Nombre", String, 50},
            {"Nota", FormattedMemo},
            {"Pie", FormattedMemo},
        },
        {"Codigo"},
        {},
    };
}
