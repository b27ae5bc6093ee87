/*
 * Registers the listing and its dialog under their class names, each with the global pointer
 * through which other code reaches it.
 */
#include "quor/registers/consejo/VentanasConsejo.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/consejo/TFormConsejo.h"
#include "quor/registers/consejo/TFormConsejoABM.h"

void RegistrarVentanasConsejo()
{
    AgregarVentanaGlobal(FormConsejo, QStringLiteral("TFormConsejo"), true);
    AgregarVentanaGlobal(FormConsejoABM, QStringLiteral("TFormConsejoABM"), false);
}
