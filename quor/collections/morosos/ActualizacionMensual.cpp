#include "quor/collections/morosos/ActualizacionMensual.h"

#include "quor/collections/saldos/CamposDeCuenta.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QSet>

#include <optional>

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

bool Debe(const db::Table &saldos, const QDate &fecha)
{
    const QDate ultima = saldos.fieldByName(q("FECHA"))->asDate();
    return Dinero::ADiezmilesimos(Importe(saldos, "SALDO_E")) > 0 && (!ultima.isValid() || fecha > ultima);
}

// The entry that shows the row's balances after the update.
void AgregarEntrada(db::Table &cta, const db::Table &saldos, const QDate &fecha)
{
    if (!cta.append())
        throw FallaDePlanilla{cta.lastError().message};
    Poner(cta, "PROPIETARI", Valor(saldos, "PROPIETARI"));
    Poner(cta, "CUENTA", Valor(saldos, "CUENTA"));
    Poner(cta, "FECHA", fecha);
    Poner(cta, "CONCEPTO", q("Actualización mensual"));
    Poner(cta, "CLASE", int(ClaseDeEntrada::Cargo));
    const double e = Importe(saldos, "SALDO_E"), i = Importe(saldos, "SALDO_I"), g = Importe(saldos, "SALDO_G");
    Poner(cta, "EXPENSA_S", e);
    Poner(cta, "INTERES_AC", i);
    Poner(cta, "GASTOS_S", g);
    Poner(cta, "TOTAL", e + i + g);
    Grabar(cta);
}

void ActualizarFila(TDM1 &dm, const QDate &fecha, double tasa)
{
    db::Table &saldos = *dm.Saldos;
    OperacionDePlanilla operacion(dm);
    const double interes = InteresDelMes(Importe(saldos, "SALDO_E"), Importe(saldos, "SALDO_I"), tasa,
                                         saldos.fieldByName(q("LEGALES"))->asBoolean());
    if (!saldos.edit())
        throw FallaDePlanilla{saldos.lastError().message};
    Poner(saldos, "FECHA", fecha);
    Poner(saldos, "SALDO_I", interes);
    Grabar(saldos);
    AgregarEntrada(*dm.CtaCte, saldos, fecha);
    operacion.confirmar();
}

} // namespace

double InteresDelMes(double saldoE, double saldoI, double tasa, bool legales)
{
    const double interes = legales ? saldoI : saldoI + saldoE * tasa / 100;
    return interes > 0 && interes < 0.01 ? 0 : interes;
}

void ActualizarSaldos(TDM1 &dm, const QDate &fecha, double tasa)
{
    db::Table &saldos = *dm.Saldos;
    const ControlesQuietos quietos(saldos);
    // Whatever happens, the rows show as they are stored: a row whose write was undone must not
    // keep showing the values that were not kept.
    struct AlTerminar {
        db::Table &saldos;
        ~AlTerminar()
        {
            saldos.refresh();
            saldos.first();
        }
    } alTerminar{saldos};
    // The rows run by owner: an owner is done when the walk has passed all its rows.
    // A row that cannot be read stops the walk as a refused write does: the owner it stood on may
    // have rows after it, so it is not counted as done.
    QSet<double> hechos;
    std::optional<double> propietario;
    try {
        RecorrerFilas(saldos, q("los saldos a actualizar"), [&](db::Table &fila) {
            propietario = Importe(fila, "PROPIETARI");
            if (Debe(fila, fecha))
                ActualizarFila(dm, fecha, tasa);
            hechos.insert(*propietario);
        });
    } catch (const FallaDePlanilla &falla) {
        if (!propietario)
            throw;
        hechos.remove(*propietario);
        throw DetenidaEnPropietario(falla, int(hechos.size()), *propietario);
    }
}
