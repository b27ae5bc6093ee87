#include "quor/registers/encargados/VentanasEncargados.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "quor/registers/sueldos/TFormABMConceptos.h"
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"
#include "quor/registers/sueldos/TFormSueldos.h"

void RegistrarVentanasEncargados()
{
    VentanaGlobal(FormDatosPagoEncargado, QStringLiteral("TFormDatosPagoEncargado"), false);
    VentanaGlobal(FormSueldos, QStringLiteral("TFormSueldos"), false);
    VentanaGlobal(FormABMConceptos, QStringLiteral("TFormABMConceptos"), false);
    VentanaGlobal(FormEncargados, QStringLiteral("TFormEncargados"), true);
}
