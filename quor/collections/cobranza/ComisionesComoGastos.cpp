/*
 * Turns a list of commissions into current-account charges on account 0 of each owner, each
 * followed by that owner's balance row. A hash of running balances by owner carries one charge
 * into the next, so the list's order decides the balances an entry shows. Rows are planned here,
 * not written.
 */
#include "quor/collections/cobranza/ComisionesComoGastos.h"

#include "quor/collections/schema/ClasesDeEntrada.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Campos = FilaDeCobranza::Campos;
constexpr auto Pesos = &Dinero::DeDiezmilesimos;

// One owner's account-0 row: its balances now, as last written, and whether the plan makes it.
struct Cuenta0 {
    qint64 e = 0, i = 0, g = 0;
    SaldoDeCuenta escrito;
    bool nueva = false;
};

} // namespace

PlanDeCobranza PlanificarComisiones(const QList<ComisionDePago> &comisiones, const CargoDeComisiones &cargo)
{
    PlanDeCobranza plan;
    QHash<double, Cuenta0> cuentas;
    for (const ComisionDePago &c : comisiones) {
        // The balances read are taken at the owner's first commission; later ones go on from the
        // running values. An owner missing from `cargo.saldos` starts from zero.
        if (!cuentas.contains(c.propietario)) {
            const auto leido = cargo.saldos.constFind(c.propietario);
            cuentas.insert(c.propietario, leido == cargo.saldos.cend()
                                              ? Cuenta0{0, 0, 0, {}, true}
                                              : Cuenta0{Dinero::ADiezmilesimos(leido->saldoE), Dinero::ADiezmilesimos(leido->saldoI),
                                                        Dinero::ADiezmilesimos(leido->saldoG), *leido, false});
        }
        Cuenta0 &s = cuentas[c.propietario];
        s.g += c.importe;
        const QString fecha = c.fecha.toString(q("dd/MM/yyyy"));
        plan.agregar(FilaDeCobranza::Tabla::CtaCte,
                     {{q("PROPIETARI"), c.propietario}, {q("FECHA"), c.fecha}, {q("CUENTA"), 0}, {q("CONCEPTO"), QString()},
                      {q("CLASE"), int(ClaseDeEntrada::Cargo)},
                      {q("GASTOS_DES"), q("Com.") + cargo.red + q(" ") + fecha}, {q("GASTOS_D"), Pesos(c.importe)},
                      {q("GASTOS_S"), Pesos(s.g)}, {q("EXPENSA_S"), Pesos(s.e)}, {q("INTERES_AC"), Pesos(s.i)},
                      {q("TOTAL"), Pesos(s.e + s.i + s.g)},
                      {q("RUBRO"), cargo.rubroGastosBancarios ? QVariant(*cargo.rubroGastosBancarios) : QVariant()}});
        const Campos saldo = {{q("FECHA"), c.fecha}, {q("SALDO_G"), Pesos(s.g)}};
        if (s.nueva) {
            // Integer division takes the building from the owner's number: 12034 gives 12.
            const int edificio = int(c.propietario) / 1000;
            plan.agregar(FilaDeCobranza::Tabla::Saldos,
                         Campos{{q("PROPIETARI"), c.propietario}, {q("CUENTA"), 0}, {q("EDIFICIO"), edificio},
                                {q("DESCRIPCIO"), cargo.nombreCuenta0.value(edificio)}, {q("SALDO_E"), 0.0},
                                {q("SALDO_I"), 0.0}, {q("LEGALES"), false}}
                             + saldo);
            // The row will exist once this one is written, so a second commission for the owner
            // edits it.
            s.nueva = false;
        } else {
            plan.editarSaldo({c.propietario, 0}, {s.escrito.saldoE, s.escrito.saldoI, s.escrito.saldoG}, saldo);
        }
        // Two charges of 1.50 on a balance of 10.00 write 11.50 and then 13.00; the second edit
        // has to expect 11.50.
        s.escrito = {0, Pesos(s.e), Pesos(s.i), Pesos(s.g)};
    }
    return plan;
}
