#include "quor/registers/ventanas/VentanasDeRegistros.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/registers/busqueda/TFormBuscarPropietario.h"
#include "quor/registers/coeficientes/TFormListaCoef.h"
#include "quor/registers/impositiva/TFormRG3369.h"
#include "quor/registers/ocupantes/TFormOcupantes.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"

namespace {

// The dialogs the owners window opens over the building it shows (the data module's `Edificios`
// stands on it and `Propietarios` is filtered to it): each made for one use, over the window.
void RegistrarDialogosDelEdificio()
{
    Comandos &comandos = Comandos::instancia();
    comandos.registrar(QStringLiteral("TFormListaCoef"), [] { TFormListaCoef(*DM1, FormPropietarios).exec(); });
    comandos.registrar(QStringLiteral("TFormOcupantes"), [] { TFormOcupantes(*DM1, FormPropietarios).exec(); });
    comandos.registrar(QStringLiteral("TFormBuscarPropietario"), [] { TFormBuscarPropietario(*DM1, FormPropietarios).exec(); });
    comandos.registrar(QStringLiteral("TFormRG3369"), [] {
        TFormRG3369 periodo(*DM1, FormPropietarios);
        periodo.Edificio = int(DM1->Edificios->fieldByName(QStringLiteral("COD"))->asInteger());
        periodo.NombreEdificio = DM1->Edificios->fieldByName(QStringLiteral("NOMBRE"))->asString();
        periodo.exec();
    });
}

} // namespace

void InstalarVentanasDeRegistros()
{
    AgregarCreador(QStringLiteral("TFormPropietarios"), VentanaGlobal(FormPropietarios, QStringLiteral("TFormPropietarios")));
    AgregarCreador(QStringLiteral("TFormEdificios"), VentanaGlobal(FormEdificios, QStringLiteral("TFormEdificios")));
    RegistrarDialogosDelEdificio();
}
