#pragma once

// The buildings window's rounding examples: `importe` rounded by step `paso` (0: to whole units,
// 1: to tens; anything else: unchanged) and kind `tipo` (0 up, 1 down, 2 to the nearest with a
// half going up; anything else: unchanged). Up always adds a unit (or a ten) to the whole part, as
// the examples have always shown; the rounding of real amounts is the liquidation's.
double EjemploDeRedondeo(double importe, int paso, int tipo);
