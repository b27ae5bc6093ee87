// Plataforma de Pagos names the account each payment is for: with "Cobrar cuentas por separado"
// the payment goes to that account alone, its commission charged there first so the payment can
// settle it. No deposit and no log.
#include "quor/collections/importacion/PlanificadorDeAplicacion.h"

#include "quor/collections/importacion/LecturaDeCobranza.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString PreguntaDeDeudaBaja(const PagoImportado &p, int cuenta, qint64 deuda)
{
    return q("El monto pendiente de cobro es muy bajo. Es posible que ya se haya cobrado:\rPropietario: ") + p.codigo
           + q("\rCuenta: ") + QString::number(cuenta) + q("\rMonto cobrado a imputar: ")
           + TextoDeMoneda(Dinero::DeDiezmilesimos(p.importe)) + q("\rDeuda en cta cte: ")
           + TextoDeMoneda(Dinero::DeDiezmilesimos(deuda))
           + q("\r\r¿Desea imputar esta cobranza como anticipo de expensas? (indicanco \"No\", no se cobrará nada)");
}

} // namespace

void PlanificadorDeAplicacion::porCuenta(PagoImportado &p, const FilaImportada &fila)
{
    const int cuenta = p.cuenta;
    const QDate vence = vencimientos(p.edificio, cuenta).first;
    const QDate delArchivo = FechaDelArchivo(fila, p.renglon);
    p.dias = delArchivo > vence ? int(vence.daysTo(delArchivo)) : 0;
    if (edificio(p.edificio)) {
        const SaldoEnCurso *s = asientos_.saldo(p.propietario, cuenta);
        const qint64 deuda = s ? s->e + s->i + s->g : 0;
        p.recargo = excedente(p, deuda);
        if (deuda <= 10000 && pagar_) {
            if (dialogo_.confirmar(PreguntaDeDeudaBaja(p, cuenta, deuda))) {
                p.recargo = 0;
            } else {
                // Nothing is collected, so no commission was taken off anything: the owner bears
                // it still, when charged. The payment is not booked: read again, it is new.
                p.importe = 0;
                descontarComision_ = false;
                pagar_ = false;
                ++plan_.noCobrados;
                plan_.completa = false;
            }
        }
    }
    if (!aplicable(p, fila))
        return;
    SaldoEnCurso *s = asientos_.saldo(p.propietario, cuenta);
    if (!s) {
        const std::optional<QString> nombre = consultas_.cuenta(p.edificio, cuenta);
        if (!nombre) {
            omitir(p, fila);
            return;
        }
        s = &asientos_.agregarSaldo(p, cuenta, *nombre);
    }
    const bool comision = cobrarComision_ && p.comision > 0;
    if (comision)
        asientos_.comision(p, *s, cuenta);
    if (p.recargo != 0 && p.importe > 0)
        asientos_.recargo(p, *s, cuenta);
    asientos_.intereses(p, *s);
    using Pago = AsientosDeAplicacion::Pago;
    if (p.importe > 0 && asientos_.expensas(p, *s) != Pago::Parte && p.importe > 0
        && asientos_.particulares(p, *s) != Pago::Parte)
        asientos_.resto(p, *s, cuenta);
    registrar(p, comision);
}
