#pragma once

// Lets start-up make the council windows and the main window's command show them.
void RegistrarVentanasConsejo();
