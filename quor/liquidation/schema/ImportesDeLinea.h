#pragma once

#include "common/CamposNumerados.h"

// The amounts of a sheet line in the building's ten columns and its marks (fixed, title,
// subtotal, non-current expense), the same in the sheet lines and in the fixed rows that new
// sheets copy them from.
Campos ImportesDeLinea();
