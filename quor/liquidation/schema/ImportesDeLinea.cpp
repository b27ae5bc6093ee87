/*
 * Joins ten money fields, COL1 to COL10, with four yes/no marks.
 */
#include "ImportesDeLinea.h"

using enum db::FieldType;

Campos ImportesDeLinea()
{
    return CamposNumerados("COL%1", 1, 10, Float, db::money())
        + Campos{
            {"FIJO", Boolean},
            {"TITULO", Boolean},
            {"SUBTOTAL", Boolean},
            {"GASTOS_NC", Boolean},
        };
}
