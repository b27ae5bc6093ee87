#include "quor/registers/juicios/VentanasJuicios.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/juicios/TFormJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"

void RegistrarVentanasJuicios()
{
    VentanaGlobal(FormJuicios, QStringLiteral("TFormJuicios"), true);
    VentanaGlobal(FormJuiciosABM, QStringLiteral("TFormJuiciosABM"), false);
}
