#pragma once

// Lets start-up make the lawsuit windows and the main window's command show them.
void RegistrarVentanasJuicios();
