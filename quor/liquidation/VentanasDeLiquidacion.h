#pragma once

// Lets start-up make the expense-sheet and liquidation windows in their places: the sheet window
// modeless under the main window's command "TFormPlanilla", the others shown only by it.
void InstalarVentanasDeLiquidacion();
