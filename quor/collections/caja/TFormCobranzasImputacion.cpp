// "Aceptar" of the desk in the collection with automatic imputation: the clerk chooses the
// accounts in its dialog and the amount is spread over them. The values received are neither
// posted nor cleared, and the money available does not change.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/TFormCobrarPunitoriosAuto.h"
#include "quor/collections/cobranza/CuentaOrdinaria.h"
#include "quor/collections/cobranza/ImputacionDeCobranza.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QDoubleSpinBox>

void TFormCobranzas::cobrarConImputacion()
{
    FormCobrarPunitoriosAuto->EditMonto->setValue(EditManual->value());
    if (FormCobrarPunitoriosAuto->exec() != QDialog::Accepted)
        return;
    const qint64 numero = ImputarAutomaticamente(FormCobrarPunitoriosAuto->Elegidas(), FormCobrarPunitoriosAuto->EditMonto->value());
    if (numero != 0)
        terminar(numero);
}

qint64 TFormCobranzas::ImputarAutomaticamente(const QList<TMyCobranza> &cuentas, double monto)
{
    CursorEspera(true);
    CobranzaImputada c;
    static_cast<PagoDePropietario &>(c) = pagoDePropietario();
    c.monto = monto;
    c.cuentas = cuentas;
    c.nombreCuenta0 = NombreDeCuenta0(*dm_, c.edificio);
    // The balances as the dialog showed them: a row another program changed since is not posted.
    c.saldos = FormCobrarPunitoriosAuto->Saldos;
    const PlanDeCobranza plan = PlanificarImputacion(c);
    qint64 numero = 0;
    const bool asentada = asentar(plan, numero, [this](qint64 guardado) { terminar(guardado); });
    CursorEspera(false);
    return asentada ? numero : 0;
}
