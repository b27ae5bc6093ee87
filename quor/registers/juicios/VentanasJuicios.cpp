/*
 * Ties the two global window pointers to their class names, the list with true and its dialog with
 * false.
 */
#include "quor/registers/juicios/VentanasJuicios.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/juicios/TFormJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"

void RegistrarVentanasJuicios()
{
    AgregarVentanaGlobal(FormJuicios, QStringLiteral("TFormJuicios"), true);
    AgregarVentanaGlobal(FormJuiciosABM, QStringLiteral("TFormJuiciosABM"), false);
}
