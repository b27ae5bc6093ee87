#pragma once

// Lets start-up make the owners' current-account window in its place, shown modally by the main
// window's command "TFormCtaCtePropietarios".
void InstalarVentanasDeCuentasCorrientes();
