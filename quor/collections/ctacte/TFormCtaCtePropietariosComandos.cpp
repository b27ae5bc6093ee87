/*
 * Carries out the commands that change accounts and balances. The handlers check their conditions
 * first and mostly return in silence when one is missing; then the work runs inside
 * `EjecutarOperacion`, whose result tells whether it was done. The two commands for particular
 * charges share one modal dialog through `PedirGasto` and differ only in the operation they hand
 * it. Creating opening balances and moving credit end by selecting the owner again, because they
 * change rows the window is showing.
 */
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"

#include "quor/collections/saldos/GastosParticulares.h"
#include "quor/collections/saldos/InclusionEnBoletas.h"
#include "quor/collections/saldos/PasajeDeSaldos.h"
#include "quor/collections/saldos/SaldosIniciales.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/novedades/TFormAddGasto.h"
#include "quor/liquidation/ventanascargos/TFormExpensasViejas.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The charge dialog's "Aceptar" books what it holds with `operacion`: a charge that is refused or
// not booked keeps the dialog with what was typed, to correct it or cancel.
void PedirGasto(bool modificar, const std::function<void(const CargoParticular &)> &operacion)
{
    if (!FormAddGasto)
        return;
    FormAddGasto->Modificar = modificar;
    // Set anew before every `exec()`, since the dialog is shared and the action refers to the
    // `operacion` of this call.
    FormAddGasto->acceptGate().setAction([&operacion] {
        // Read at each "Aceptar", not when the dialog opens, so a second try books the corrected
        // values.
        const CargoParticular gasto{FormAddGasto->DatePicker1->date(), FormAddGasto->EditConcepto->text(),
                                    FormAddGasto->EditMonto->value(), FormAddGasto->RubroDeLaLista()};
        return ui::Refusal::toldIf(!EjecutarOperacion([&] { operacion(gasto); }));
    });
    FormAddGasto->exec();
}

// None, one and several have their own wording: 0 gives "No se pasaron saldos.", 1 the singular, 5
// "Terminado. (Se pasaron 5 saldos)".
QString ResultadoDelPasaje(int pasados)
{
    if (pasados == 0)
        return q("No se pasaron saldos.");
    if (pasados == 1)
        return q("Terminado. (Se pasó un saldo)");
    return q("Terminado. (Se pasaron %1 saldos)").arg(pasados);
}

} // namespace

void TFormCtaCtePropietarios::BtnCalcClick()
{
    // The button's state counts as a condition: `habilitarCuenta` turns it off while no owner's
    // account is shown, so a call that does not come through the button stops here too.
    if (!modificable_ || !BtnCalc->isEnabled() || CodigosEdificios.isEmpty())
        return;
    // `interes_` is what `CBEdificioChange` read from the building's row when it was chosen.
    EjecutarOperacion([this] { RecalcularSaldos(*DM1, interes_); });
}

void TFormCtaCtePropietarios::ButtonCrearSaldosClick()
{
    if (!modificable_ || CBEdificio->currentIndex() < 0 || ComboBoxCuenta->currentIndex() < 0)
        return;
    const bool hecho = EjecutarOperacion([this] { CrearSaldosIniciales(*DM1, cuentaActual(), DatePicker1->date()); },
                                         QString(), true);
    // Done before looking at `hecho`, so the grids show what the tables hold after a failure as
    // well.
    CBPropietarioChange();
    if (!hecho)
        return;
    // Has to follow `CBPropietarioChange`, which ends in `ComboBoxCuentaChange` and sets this
    // button again from whether the account has entries.
    ButtonCrearSaldos->setEnabled(false);
    MensajeInformacion(q("Terminado."));
}

void TFormCtaCtePropietarios::SpeedButton1Click()
{
    if (!modificable_ || !hayCuenta())
        return;
    PedirGasto(false, [this](const CargoParticular &gasto) { IngresarGasto(*DM1, cuentaActual(), gasto); });
}

void TFormCtaCtePropietarios::ModificarGastoClick()
{
    // Only an entry with a charge in its debit can be corrected: with GASTOS_D at 0 the dialog
    // does not open. `modificable_` is not asked, as this is allowed without the password.
    if (DM1->CtaCte->fieldByName(q("GASTOS_D"))->asFloat() <= 0)
        return;
    // The `::` is needed: inside the class the plain name is the menu's action, not the function.
    PedirGasto(true, [](const CargoParticular &gasto) { ::ModificarGasto(*DM1, gasto); });
}

void TFormCtaCtePropietarios::SpeedButton6Click()
{
    if (!modificable_ || CBEdificio->currentIndex() < 0)
        return;
    if (ComboBoxCuenta->count() == 0) {
        MensajeError(q("No hay cuentas definidas para este edificio."));
        return;
    }
    // The old periods take their account from the entry they follow: an empty account is opened
    // first, so they never land in another one.
    if (!hayCuenta() || !FormExpensasViejas
        || !EjecutarOperacion([this] { AbrirConSaldoAnterior(*DM1, cuentaActual(), DatePicker1->date()); }))
        return;
    // Leaves the newest entry current for the dialog, after the step above has had its chance to
    // add the first one.
    DM1->CtaCte->last();
    FormExpensasViejas->exec();
}

void TFormCtaCtePropietarios::SpeedButton7Click()
{
    if (!modificable_ || CBEdificio->currentIndex() < 0 || ComboBoxCuenta->currentIndex() < 0)
        return;
    if (MensajeConfirmacion(q("Esta operación usará los saldos a favor de la cuenta asociada \ra las expensas comunes para "
                              "cancelar las deudas registradas en\rla cuenta de las expensas extraordinarias.\r\rEl proceso "
                              "se realizará con todos los propietarios.\r¿Desea proceder ahora?"))
        != 6)
        return;
    int pasados = 0;
    // Only the building is passed, not the owner shown: the transfer covers all its owners, as the
    // question warns.
    const bool hecho = EjecutarOperacion([&] { pasados = PasarSaldos(*DM1, edificioActual(), sys::Clock::today()); },
                                         QString(), true);
    CBPropietarioChange();
    if (hecho)
        MensajeInformacion(ResultadoDelPasaje(pasados));
}

void TFormCtaCtePropietarios::PermitirModificarClick()
{
    // Without the password the click's own check is taken back.
    saldosEditables(modificable_ && PermitirModificar->isChecked());
}

void TFormCtaCtePropietarios::IncluirSaldosClick(bool incluir)
{
    // Account and building both come from the current balance row and not from the lists, so the
    // pair belongs together. With no account number in that row there is nothing to ask.
    db::Table &saldos = *DM1->Saldos;
    const int cuenta = int(saldos.fieldByName(q("CUENTA"))->asInteger());
    if (cuenta <= 0)
        return;
    const QString pregunta = incluir ? q("¿Desea incluir el saldo de esta cuenta en las boletas junto con las ordinarias?")
                                     : q("¿Desea que el saldo de esta cuenta no se incluya en las boletas junto con las "
                                         "ordinarias?");
    if (MensajeConfirmacion(pregunta + q("\r(Esta operación afectará a todas las unidades del consorcio.)")) != 6)
        return;
    const int edificio = int(saldos.fieldByName(q("EDIFICIO"))->asInteger());
    EjecutarOperacion([&] { IncluirEnBoletas(*DM1, edificio, cuenta, incluir); });
}
