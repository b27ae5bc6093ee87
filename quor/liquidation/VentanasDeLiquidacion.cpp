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
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormModificarLiq.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "quor/liquidation/ventanas/TFormVistaPrevia.h"
#include "quor/liquidation/archivo/ModoHistorico.h"
#include "quor/liquidation/ventanascargos/TFormComprobantesHistoricos.h"
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"
#include "quor/liquidation/ventanascargos/TFormExpensasViejas.h"
#include "quor/liquidation/ventanascargos/TFormGastosFijosProp.h"
#include "quor/liquidation/ventanascargos/TFormGastosHistoricos.h"
#include "quor/liquidation/ventanascargos/TFormGastosNL.h"
#include "quor/liquidation/ventanascargos/TFormHistoricos.h"
#include "quor/liquidation/ventanascargos/TFormListadoGastosFijos.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

namespace {

// Makes `instancia` in its turn of start-up, owned by the main window.
template <typename T> void Crear(T *&instancia, const char *nombre)
{
    AgregarCreador(QString::fromLatin1(nombre), [&instancia] { Recordar(instancia, new T(VentanaPrincipal())); });
}

// As Crear, and the main window's command of the same name shows the window without blocking it.
template <typename T> void CrearNoModal(T *&instancia, const char *nombre)
{
    AgregarCreador(QString::fromLatin1(nombre), [&instancia, nombre] {
        Recordar(instancia, new T(VentanaPrincipal()));
        Comandos::instancia().registrar(QString::fromLatin1(nombre), [&instancia] {
            instancia->show();
            instancia->raise();
            instancia->activateWindow();
        });
    });
}

// The sheet archive runs only outside history mode: while the sheet tables stand on their
// archives the command has no action, and the main window shows it disabled.
void RegistrarArchivoDePlanillas()
{
    AgregarCreador(QStringLiteral("TFormHistoricos"), [] {
        VentanaGlobal(FormHistoricos, QStringLiteral("TFormHistoricos"))();
        ModoHistorico::alCambiar([](bool historico) {
            Comandos::instancia().registrar(QStringLiteral("TFormHistoricos"),
                                            historico || !FormHistoricos ? std::function<void()>()
                                                                         : [] { FormHistoricos->exec(); });
        });
    });
}

} // namespace

void InstalarVentanasDeLiquidacion()
{
    CrearNoModal(FormPlanilla, "TFormPlanilla");
    Crear(FormNuevaExpensa, "TFormNuevaExpensa");
    Crear(FormLiquidaciones, "TFormLiquidaciones");
    AbrirComoSuLlamador(QStringLiteral("TFormNuevaExpensa"), [] {
        FormPlanilla->show();
        FormPlanilla->ButtonNuevaClick();
    });
    // The sheet window opens the review of a liquidated sheet with nothing more than this.
    AbrirComoSuLlamador(QStringLiteral("TFormLiquidaciones"), [] { FormLiquidaciones->exec(); });
    Crear(FormModificarLiq, "TFormModificarLiq");
    Crear(FormVistaPrevia, "TFormVistaPrevia");
    // The sheet window, made before it, shows it from its "Gastos" button.
    AgregarCreador(QStringLiteral("TFormGastosNL"), [] {
        VentanaGlobal(FormGastosNL, QStringLiteral("TFormGastosNL"))();
        if (FormPlanilla)
            FormPlanilla->mostrarGastos = [] {
                if (FormGastosNL)
                    FormGastosNL->exec();
            };
    });
    RegistrarArchivoDePlanillas();
    AgregarCreador(QStringLiteral("TFormGastosHistoricos"), VentanaGlobal(FormGastosHistoricos, QStringLiteral("TFormGastosHistoricos")));
    AgregarCreador(QStringLiteral("TFormGastosFijosProp"), VentanaGlobal(FormGastosFijosProp, QStringLiteral("TFormGastosFijosProp")));
    AgregarCreador(QStringLiteral("TFormListadoGastosFijos"),
                   VentanaGlobal(FormListadoGastosFijos, QStringLiteral("TFormListadoGastosFijos")));
    AgregarCreador(QStringLiteral("TFormExpensasViejas"), VentanaGlobal(FormExpensasViejas, QStringLiteral("TFormExpensasViejas")));
    AgregarCreador(QStringLiteral("TFormComposicionGastos"),
                   VentanaGlobal(FormComposicionGastos, QStringLiteral("TFormComposicionGastos")));
    AgregarCreador(QStringLiteral("TFormComprobantesHistoricos"),
                   VentanaGlobal(FormComprobantesHistoricos, QStringLiteral("TFormComprobantesHistoricos")));

    CrearNoModal(FormNovedades, "TFormNovedades");
    // The rubro picker adds a rubro from the vouchers window's "Nuevo rubro".
    AbrirComoSuLlamador(QStringLiteral("TFormRubroSelect"), [] {
        FormNovedades->show();
        FormNovedades->BtnNuevoRubroClick();
    });
    Crear(FormBuscarNovedades, "TFormBuscarNovedades");
    Crear(FormNovedadesList, "TFormNovedadesList");
    Crear(FormAddGasto, "TFormAddGasto");
    Crear(FormAddGasto2, "TFormAddGasto2");
    Crear(FormDetallesGastos, "TFormDetallesGastos");
    Crear(FormConfirmaPago, "TFormConfirmaPago");
}
