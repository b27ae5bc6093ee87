/*
 * Carries out the commands of the review window that change stored data: accepting the sheet,
 * deleting its rows and setting the previous total. Each does its work inside Ejecutar(), which
 * shows a failure and returns false, so the handlers need no try of their own. The acceptance also
 * reports its progress through Aviso and chooses its closing messages from the
 * ResultadoDeAceptacion it gets back.
 */
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"

#include "platform/ui/MessageBox.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A warning the user answers with Yes or No; true for Yes.
bool AdvertenciaSiNo(const QString &texto)
{
    const ui::Message mensaje{ui::MessageKind::Warning,
                              q("Atención"),
                              texto,
                              {{ui::Answer::Yes, q("&Si")}, {ui::Answer::No, q("&No")}},
                              ui::Answer::No,
                              ui::Answer::No};
    return ui::MessageBox::ask(mensaje) == ui::Answer::Yes;
}

// Runs an operation under the hourglass; its failure is shown. False when it failed.
bool Ejecutar(const std::function<void()> &operacion)
{
    return EjecutarOperacion(operacion, q("La operación no se pudo completar; no se modificó nada."), true);
}

QString Resumen(const ResultadoDeAceptacion &r)
{
    // With 3 published and 5 settled, the text ends in "Gastos publicados: 3" and "Gastos
    // liquidados: 5", each on its own line.
    const QString cuentas = q("\r\rGastos publicados: %1\rGastos liquidados: %2").arg(r.publicados).arg(r.liquidados);
    return r.cuotaSiguiente ? q("La liquidación se ha completado y la nueva\rse ha preparado con la cuota siguiente.") + cuentas
                            : q("La liquidación se ha completado.") + cuentas;
}

} // namespace

void TFormLiquidaciones::BtnAceptarClick()
{
    if (AdvertenciaSiNo(q("Esta operación va a cerrar la expensa y ya no podrá modificarse.\r(Recuerde que puede "
                          "aceptarla más tarde e igualmente imprimirla)\r\r¿Desea aceptarla en este momento?"))) {
        // isVisibleTo() asks whether FormShow offered the box, so a tick on a hidden box imputes
        // no rounding.
        const OpcionesDeAceptacion opciones{CBImputarRedondeo->isVisibleTo(this) && CBImputarRedondeo->isChecked(),
                                            CBPeriodo->currentText()};
        // Declared outside the lambda to outlive it. After a failure it keeps its initial values,
        // so its fields are read only when hecha is true.
        ResultadoDeAceptacion r;
        const bool hecha = Ejecutar([&] { r = AceptarLiquidacion(*DM1, opciones, Aviso); });
        // Sent after a failure as well, so the status does not stay on the last progress text.
        if (Aviso)
            Aviso(q("Listo."));
        // Finding no rows is not a failure, but it must not be announced as a completed
        // liquidation either.
        if (hecha && r.sinFilas)
            MensajeInformacion(q("Es necesario volver a presionar el botón [Liquidar].\rLas cuentas corrientes de los "
                                 "propietarios no han sido modificadas."));
        else if (hecha) {
            MensajeInformacion(Resumen(r));
            // Told apart from the summary, because the acceptance itself succeeded and only the
            // next instalment did not.
            if (!r.fallaCuota.isEmpty())
                MensajeError(q("No se pudo preparar la cuota siguiente:\r") + r.fallaCuota);
        }
    }
    // Reached on every path, so the window also closes after a No or a failure.
    accept();
}

void TFormLiquidaciones::Borrartodo1Click()
{
    db::Table &filas = *DM1->Liquidacion;
    Ejecutar([&filas] {
        OperacionDePlanilla operacion(*DM1);
        // A failed deletion throws before confirmar() is reached, and Ejecutar() shows the table's
        // own error.
        if (!BorrarTodas(filas))
            throw FallaDePlanilla{filas.lastError().message};
        operacion.confirmar();
    });
    // Runs whether or not the deletion succeeded, so the grid and its empty notice show what is
    // left.
    RadioGroup1Click();
}

void TFormLiquidaciones::Establecersaldoanterior1Click()
{
    if (AdvertenciaSiNo(q("Implementación para compatibilizar versiones anteriores a la 1.9.1.137:\r\rEsta operación va a "
                          "guardar el total a pagar y los saldos de capital, interes acumulado y gastos\rparticulares de la "
                          "presente liquidación para para poder ser inlcuídos en la próxima liquidación\rcomo datos del "
                          "período anterior.\r\r¿Desea proceder?")))
        Ejecutar([] { EstablecerTotalAnterior(*DM1); });
}
