#include "quor/liquidation/VentanasDeLiquidacion.h"

#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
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

} // namespace

void InstalarVentanasDeLiquidacion()
{
    AgregarCreador(QStringLiteral("TFormPlanilla"), [] {
        FormPlanilla = new TFormPlanilla(VentanaPrincipal());
        Comandos::instancia().registrar(QStringLiteral("TFormPlanilla"), [] {
            FormPlanilla->show();
            FormPlanilla->raise();
            FormPlanilla->activateWindow();
        });
    });
    Crear(FormNuevaExpensa, "TFormNuevaExpensa");
    Crear(FormLiquidaciones, "TFormLiquidaciones");
    Crear(FormModificarLiq, "TFormModificarLiq");
    Crear(FormVistaPrevia, "TFormVistaPrevia");
}
