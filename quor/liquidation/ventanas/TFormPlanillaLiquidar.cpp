/*
 * Drives a sheet's liquidation from its window: liquidate, prorate, preview, and two ways of
 * taking the sheet back to the current ones. Work on the data runs inside `ejecutar`, whose bool
 * decides what follows. A successful liquidation goes straight on to the prorate dialog, and both
 * ways back end in the same switch to the Actuales page.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/liquidacion/DeshacerLiquidacion.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormVistaPrevia.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void TFormPlanilla::ButtonLiquidarClick()
{
    if (!ButtonLiquidar->isEnabled() || !hayHoja() || DM1->CtaEdificio->fieldByName(q("PLANILLA"))->asInteger() == 0)
        return;
    // With a first-column amount of exactly 0, only the answer 6 goes on; an amount of 0.01 is not
    // asked about.
    if (DM1->CtaEdificio->fieldByName(q("PRORRATEAR1"))->asFloat() == 0
        && MensajeConfirmacion(q("El monto a prorratear en la primer columna es cero. ¿Desea continuar?")) != 6)
        return;
    CursorEspera(true);
    const bool hecha = ejecutar([this] {
        Liquidar(*DM1, columnas_, [this](const QString &texto) {
            Paneles[1]->setText(texto);
            Paneles[1]->repaint();
        });
    });
    CursorEspera(false);
    Paneles[1]->setText(q("Listo."));
    mostrarTotales();
    // ButtonProrrateoClick ends with its own RefrescarEstado, so only the failed path needs one
    // here.
    if (hecha)
        ButtonProrrateoClick();
    else
        RefrescarEstado();
}

void TFormPlanilla::ButtonProrrateoClick()
{
    if (!hayHoja())
        return;
    // The callback captures this window, so it is installed just for the modal run and cleared
    // right after; the shared dialog keeps no pointer to it.
    FormLiquidaciones->Aviso = [this](const QString &texto) {
        Paneles[1]->setText(texto);
        Paneles[1]->repaint();
    };
    const int resultado = FormLiquidaciones->exec();
    FormLiquidaciones->Aviso = nullptr;
    // Taken off whether the dialog was accepted or cancelled; only an accepted one reruns the tab
    // handler below.
    DM1->FiltroSaldosCuenta = false;
    DM1->QuitarFiltroSaldos();
    if (resultado == QDialog::Accepted)
        FlatTabControl1TabChanged();
    RefrescarEstado();
}

void TFormPlanilla::ButtonVistaPreviaClick()
{
    if (hayHoja())
        FormVistaPrevia->exec();
}

void TFormPlanilla::Deshacer1Click()
{
    if (!Deshacer1->isEnabled()
        || MensajeConfirmacion(q("Esta operación volverá a dejar la expensa en \"Actuales\" y se borrará el\rúltimo registro de "
                                 "las cuentas corrientes de los propietarios.\rNo proceder si hubo cobranzas u otras "
                                 "modificaciones manuales en dichas\rcuentas luego de haber aceptado esta liquidación.\r\r"
                                 "¿Desea proceder?"))
               != 6)
        return;
    CursorEspera(true);
    const bool hecho = ejecutar([] { DeshacerLiquidacion(*DM1); });
    CursorEspera(false);
    if (hecho)
        volverAActuales();
}

void TFormPlanilla::Reliquidar1Click()
{
    if (!Reliquidar1->isEnabled()
        || MensajeConfirmacion(q("Esta operación volverá a dejar la expensa en \"Actuales\" y no se borrará\rel último registro "
                                 "de las cuentas corrientes de los propietarios.\r\r¿Desea proceder?"))
               == 7)
        return;
    // Only MarcarLiquidada with false runs here, not DeshacerLiquidacion, which is what sets this
    // command apart from Deshacer1Click.
    if (ejecutar([] { MarcarLiquidada(*DM1, false); }))
        volverAActuales();
}

void TFormPlanilla::volverAActuales()
{
    // The page is selected first, so the handler called next already finds Actuales as the current
    // one.
    PageControl2->setCurrentWidget(TabSheetActuales);
    FlatTabControl1TabChanged();
}
