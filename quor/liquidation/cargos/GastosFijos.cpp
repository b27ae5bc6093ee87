/*
 * Charges the owners' fixed expenses to their current accounts and raises SALDO_G by the same
 * amounts. ImputarGastosFijos walks the rows of Propietarios, filters balances and entries to one
 * owner and account at a time, and adds one entry for each filled expense slot. An owner without a
 * balance row is noted in the result and skipped, while an amount out of range or a failed write
 * stops the run and leaves nothing charged.
 */
#include "quor/liquidation/cargos/GastosFijos.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/comun/PosicionGuardada.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/TableLayout.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Leaves the balances and current accounts unfiltered, whatever happens.
class SinFiltros
{
public:
    explicit SinFiltros(TDM1 &dm) : dm_(dm) {}
    // Drops a record left half edited by a throw before taking the filters off. Filters set before
    // the run are not brought back.
    ~SinFiltros()
    {
        for (db::Table *t : {dm_.Saldos, dm_.CtaCte}) {
            if (t->state() != db::Table::State::Browse)
                t->cancel();
            t->setFiltered(false);
            t->setFilter(QString());
        }
    }
    SinFiltros(const SinFiltros &) = delete;
    SinFiltros &operator=(const SinFiltros &) = delete;

private:
    TDM1 &dm_;
};

} // namespace

ImputacionDeGastosFijos ImputarGastosFijos(TDM1 &dm, int cuenta, const QDate &fecha)
{
    db::Table &propietarios = *dm.Propietarios;
    db::Table &saldos = *dm.Saldos;
    db::Table &cta = *dm.CtaCte;
    ImputacionDeGastosFijos hecho;
    {
        // The operation is declared last so that it ends first: filters and the owners' position
        // are put back after it has been confirmed or undone.
        PosicionGuardada posicion(propietarios);
        SinFiltros sinFiltros(dm);
        OperacionDePlanilla operacion(dm);
        RecorrerFilas(propietarios, q("los propietarios"), [&](db::Table &) {
            const double propietario = propietarios.fieldByName(q("COD"))->asFloat();
            const QString alcance = q("Propietari = %1 and Cuenta = %2").arg(NumeroDeFiltro(propietario)).arg(NumeroDeFiltro(cuenta));
            Filtrar(saldos, alcance);
            // A balance that could not be read is no owner without one.
            ExigirLectura(saldos.first(), saldos, LosSaldos(propietario));
            // The return moves on to the next owner; the run itself continues and the caller finds
            // this one in `sinSaldo`.
            if (saldos.isEmpty()) {
                hecho.sinSaldo << propietario;
                return;
            }
            Filtrar(cta, alcance);
            // Four numbered slots, GASTO1 to GASTO4 with their MONTOFIJO and RUBRO. The
            // description decides whether a slot is in use: when it is empty, the amount is
            // ignored.
            for (int n = 1; n <= 4; ++n) {
                const QString gasto = propietarios.fieldByName(q("GASTO%1").arg(n))->asString();
                if (gasto.isEmpty())
                    continue;
                const double monto = propietarios.fieldByName(q("MONTOFIJO%1").arg(n))->asFloat();
                // Entries of earlier slots and owners may already be posted by now. The message
                // can still say that nothing was entered, because the throw leaves the operation
                // unconfirmed.
                if (const QString rechazo = RechazoDeGastoFijo(monto); !rechazo.isEmpty())
                    throw FallaDePlanilla{q("El gasto fijo %1 (%2) de %3 - %4 es de %5: %6. No se ingresó ningún gasto.")
                                              .arg(n)
                                              .arg(gasto, propietarios.fieldByName(q("NOMBRE"))->asString(),
                                                   propietarios.fieldByName(q("UNIDAD"))->asString(), FormatearImporte(monto), rechazo)};
                // Read from the balance row on each turn, after the previous slot was posted, so
                // the charges add up. From 100.00, slots of 50.00 and 30.00 leave GASTOS_S at
                // 150.00 and then 180.00.
                const double saldoG = Dinero::RedondearCentavos(Importe(saldos, "SALDO_G") + monto);
                if (!cta.append())
                    throw FallaDePlanilla{cta.lastError().message};
                Poner(cta, "FECHA", fecha);
                Poner(cta, "PROPIETARI", propietario);
                Poner(cta, "CUENTA", cuenta);
                Poner(cta, "GASTOS_DES", gasto);
                Poner(cta, "GASTOS_D", monto);
                Poner(cta, "GASTOS_S", saldoG);
                Poner(cta, "EXPENSA_S", Valor(saldos, "SALDO_E"));
                Poner(cta, "INTERES_AC", Valor(saldos, "SALDO_I"));
                Poner(cta, "RUBRO", propietarios.fieldByName(q("RUBRO%1").arg(n))->value());
                Poner(cta, "PAGADO", false);
                Poner(cta, "CLASE", int(ClaseDeEntrada::Cargo));
                Grabar(cta);
                if (!saldos.edit())
                    throw FallaDePlanilla{saldos.lastError().message};
                // The same figure as the entry's GASTOS_S, so the balance row matches the last
                // entry written for the owner.
                Poner(saldos, "SALDO_G", saldoG);
                Grabar(saldos);
                ++hecho.gastos;
            }
        });
        operacion.confirmar();
    }
    return hecho;
}

QString RechazoDeGastoFijo(double monto)
{
    // Both ends are allowed, so a described expense of 0.00 is entered and counted. A value that
    // is not a number fails both comparisons and is rejected.
    if (monto >= 0 && monto <= db::MoneyLimit)
        return QString();
    return q("un gasto fijo va de 0.00 a %1").arg(FormatearImporte(db::MoneyLimit));
}

// Tells only how many expenses were entered; owners skipped for want of a balance row have to be
// reported from `sinSaldo`.
QString MensajeDeImputacion(int gastos)
{
    if (gastos == 0)
        return q("No se encontraron gastos que ingresar a las cuentas corrientes.");
    if (gastos == 1)
        return q("Se ingresó un gasto a la cuenta corriente de un propietario.");
    return q("Se ingresaron %1 gastos a las cuentas corrientes.").arg(gastos);
}
