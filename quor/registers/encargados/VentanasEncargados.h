#pragma once

// Lets start-up make the caretakers' and pay-slip windows and the main window's command show the
// caretakers.
void RegistrarVentanasEncargados();
