#pragma once

#include <QList>
#include <QString>

namespace db { class Table; }

// The sums of COEF1 to COEF10 over the owners in view (coefficients carry six decimals, so they
// are summed in extended precision, not in ten-thousandths); the
// owners' position is kept and their controls are not told of the walk. A read that fails throws
// FallaDePlanilla: no total is made of the owners read before it.
QList<double> TotalesDeCoeficientes(db::Table &propietarios);
// A column total as the grid shows it, with thousands separators: a proration column with 5
// decimals after rounding to 6 significant digits, a column of fixed amounts with 2 decimals after
// rounding to 8 significant digits.
QString TextoDeTotal(double total, bool fijo);
