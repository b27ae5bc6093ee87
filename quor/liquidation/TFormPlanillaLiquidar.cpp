/*
 * Runs the sheet window's liquidation and the review dialog that follows it. A successful
 * liquidation goes straight on to ButtonProrrateoClick, which can also be used alone; both write
 * their progress to the same status panel.
 */
#include "quor/liquidation/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/LiquidacionDePlanilla.h"
#include "quor/liquidation/TFormLiquidaciones.h"

#include <QLabel>
#include <QToolButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void TFormPlanilla::ButtonLiquidarClick()
{
    if (!ButtonLiquidar->isEnabled() || !hayHoja() || DM1->CtaEdificio->fieldByName(q("PLANILLA"))->asInteger() == 0)
        return;
    // A first column of zero needs confirmation, and any answer but 6 leaves the sheet as it is.
    if (DM1->CtaEdificio->fieldByName(q("PRORRATEAR1"))->asFloat() == 0
        && MensajeConfirmacion(q("El monto a prorratear en la primer columna es cero. ¿Desea continuar?")) != 6)
        return;
    CursorEspera(true);
    const bool hecha = ejecutar([this] {
        Liquidar(*DM1, columnas_, [this](const QString &texto) {
            Paneles[1]->setText(texto);
            // repaint draws at once; an ordinary update would wait for the event loop, which this
            // handler is holding.
            Paneles[1]->repaint();
        });
    });
    CursorEspera(false);
    Paneles[1]->setText(q("Listo."));
    mostrarTotales();
    if (hecha)
        ButtonProrrateoClick();
    else
        RefrescarEstado();
}

void TFormPlanilla::ButtonProrrateoClick()
{
    if (!hayHoja())
        return;
    FormLiquidaciones->Aviso = [this](const QString &texto) {
        Paneles[1]->setText(texto);
        Paneles[1]->repaint();
    };
    const int resultado = FormLiquidaciones->exec();
    // The callback captures this window, so it is removed as soon as the dialog closes.
    FormLiquidaciones->Aviso = nullptr;
    // The balance filter is lifted however the dialog was closed; only acceptance reloads the tab.
    DM1->FiltroSaldosCuenta = false;
    DM1->QuitarFiltroSaldos();
    if (resultado == QDialog::Accepted)
        FlatTabControl1TabChanged();
    RefrescarEstado();
}
