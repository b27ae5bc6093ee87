#include "quor/liquidation/VentanasDeLiquidacion.h"

#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/liquidation/novedades/TFormAddGasto.h"
#include "quor/liquidation/novedades/TFormAddGasto2.h"
#include "quor/liquidation/novedades/TFormBuscarNovedades.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/novedades/TFormDetallesGastos.h"
#include "quor/liquidation/novedades/TFormNovedades.h"
#include "quor/liquidation/novedades/TFormNovedadesList.h"
#include "quor/liquidation/novedades/TFormRubroSelect.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormModificarLiq.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "quor/liquidation/ventanas/TFormVistaPrevia.h"

namespace {

// Makes `instancia` in its turn of start-up, owned by the main window.
template <typename T> void Crear(T *&instancia, const char *nombre)
{
    AgregarCreador(QString::fromLatin1(nombre), [&instancia] { instancia = new T(VentanaPrincipal()); });
}

// As Crear, and the main window's command of the same name shows the window without blocking it.
template <typename T> void CrearNoModal(T *&instancia, const char *nombre)
{
    AgregarCreador(QString::fromLatin1(nombre), [&instancia, nombre] {
        instancia = new T(VentanaPrincipal());
        Comandos::instancia().registrar(QString::fromLatin1(nombre), [&instancia] {
            instancia->show();
            instancia->raise();
            instancia->activateWindow();
        });
    });
}

} // namespace

void InstalarVentanasDeLiquidacion()
{
    CrearNoModal(FormPlanilla, "TFormPlanilla");
    Crear(FormNuevaExpensa, "TFormNuevaExpensa");
    Crear(FormLiquidaciones, "TFormLiquidaciones");
    Crear(FormModificarLiq, "TFormModificarLiq");
    Crear(FormVistaPrevia, "TFormVistaPrevia");

    CrearNoModal(FormNovedades, "TFormNovedades");
    Crear(FormBuscarNovedades, "TFormBuscarNovedades");
    Crear(FormNovedadesList, "TFormNovedadesList");
    Crear(FormAddGasto, "TFormAddGasto");
    Crear(FormAddGasto2, "TFormAddGasto2");
    Crear(FormDetallesGastos, "TFormDetallesGastos");
    Crear(FormConfirmaPago, "TFormConfirmaPago");
    Crear(FormRubroSelect, "TFormRubroSelect");
}
