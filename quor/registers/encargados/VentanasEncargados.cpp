/*
 * Registers the caretaker and pay-slip windows under their class names, and ties two window names
 * to the commands of the caretakers' form that open them.
 */
#include "quor/registers/encargados/VentanasEncargados.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "quor/registers/sueldos/TFormABMConceptos.h"
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"
#include "quor/registers/sueldos/TFormSueldos.h"

void RegistrarVentanasEncargados()
{
    AgregarVentanaGlobal(FormDatosPagoEncargado, QStringLiteral("TFormDatosPagoEncargado"), false);
    AgregarVentanaGlobal(FormSueldos, QStringLiteral("TFormSueldos"), false);
    AgregarVentanaGlobal(FormABMConceptos, QStringLiteral("TFormABMConceptos"), false);
    AgregarVentanaGlobal(FormEncargados, QStringLiteral("TFormEncargados"), true);
    // `FormEncargados` is read when the lambda runs, not at registration, so it must point to a
    // form by then.
    AbrirComoSuLlamador(QStringLiteral("TFormSueldos"), [] { FormEncargados->btnGestionarRecibosClick(); });
    AbrirComoSuLlamador(QStringLiteral("TFormTareas"), [] { FormEncargados->SpeedButton5Click(); });
}
