#pragma once

// Lets start-up make the windows of the registers in their places and the main window's commands
// of the same names show them modally; registers the dialogs that the owners window opens over its
// building (coefficient list, occupant record, tax-information period).
void InstalarVentanasDeRegistros();
