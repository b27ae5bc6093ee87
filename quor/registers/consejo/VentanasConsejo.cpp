#include "quor/registers/consejo/VentanasConsejo.h"

#include "quor/registers/VentanaGlobal.h"
#include "quor/registers/consejo/TFormConsejo.h"
#include "quor/registers/consejo/TFormConsejoABM.h"

void RegistrarVentanasConsejo()
{
    VentanaGlobal(FormConsejo, QStringLiteral("TFormConsejo"), true);
    VentanaGlobal(FormConsejoABM, QStringLiteral("TFormConsejoABM"), false);
}
