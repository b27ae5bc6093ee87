#pragma once

class TDM1;

// Makes the cash statement of the current sheet's period current in `Caja_Ed`: the period whose
// description is the sheet's (building and description on `Periodos`' index "byDesc"); when the
// sheet's period is not an accounting period, `Caja_Ed` is narrowed to the building and stands on
// its last statement (that filter stays on). `Periodos` is left on its primary index, on the
// period found. Returns whether the period was found.
bool PonerCajaDelPeriodo(TDM1 &dm);
