#pragma once

// Makes the data module and every window of the program, once each, as the program starts. The
// data module comes first: the windows bind to its tables as they are made.
void CrearFormularios();
// Frees them, windows first.
void LiberarFormularios();
