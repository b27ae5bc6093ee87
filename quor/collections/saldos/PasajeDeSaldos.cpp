/*
 * Moves the credit of each owner's first account to the debts of the next one. PasarSaldos walks
 * the building's owners, and for each of them PasarSaldoDe reads the balances, has PlanearPasaje
 * work out the entries and new balances without touching the database, and writes the plan as one
 * operation. Amounts stay in whole ten-thousandths from reading to writing, so comparisons and
 * subtractions are exact.
 */
#include "quor/collections/saldos/PasajeDeSaldos.h"

#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

qint64 Diezmilesimos(const db::Table &tabla, const char *campo)
{
    return Dinero::ADiezmilesimos(Importe(tabla, campo));
}

// The owner's balance rows, in key order, read from `Saldos` filtered to the owner.
QList<SaldoParaPasaje> SaldosDe(db::Table &saldos, double propietario)
{
    // The filter stays on Saldos, and the later IrAlSaldo calls look for their rows within it.
    Filtrar(saldos, q("Propietari = %1").arg(NumeroDeFiltro(propietario)));
    QList<SaldoParaPasaje> lista;
    // A part of the owner's rows would plan a transfer from the wrong accounts.
    RecorrerFilas(saldos, LosSaldos(qint64(propietario)), [&lista](db::Table &fila) {
        lista << SaldoParaPasaje{int(fila.fieldByName(q("CUENTA"))->asInteger()), Diezmilesimos(fila, "SALDO_E"),
                                 Diezmilesimos(fila, "SALDO_I"), Diezmilesimos(fila, "SALDO_G")};
    });
    return lista;
}

void Escribir(db::Table &tabla, const ImportesDePasaje &importes)
{
    for (const auto &[campo, importe] : importes)
        Poner(tabla, campo, Dinero::DeDiezmilesimos(importe));
}

// One owner's transfer as one operation; false (nothing written) when there is none.
bool PasarSaldoDe(TDM1 &dm, double propietario, const QDate &fecha)
{
    db::Table &cta = *dm.CtaCte;
    db::Table &saldos = *dm.Saldos;
    OperacionDePlanilla operacion(dm);
    // Read after the operation is opened, so the plan and the writes based on it belong to the
    // same operation.
    const PasajeDePropietario pasaje = PlanearPasaje(SaldosDe(saldos, propietario));
    if (pasaje.asientos.isEmpty())
        return false;
    for (const AsientoDePasaje &asiento : pasaje.asientos) {
        // Each entry may belong to another account, so the filter is set again for each one.
        Filtrar(cta, FiltroDeCuenta(propietario, asiento.cuenta));
        cta.last();
        if (!cta.append())
            throw FallaDePlanilla{cta.lastError().message};
        Poner(cta, "PROPIETARI", propietario);
        Poner(cta, "CUENTA", asiento.cuenta);
        Poner(cta, "FECHA", fecha);
        Poner(cta, "CONCEPTO", asiento.concepto);
        Poner(cta, "CLASE", int(ClaseDeEntrada::Pasaje));
        Escribir(cta, asiento.importes);
        Grabar(cta);
    }
    for (const auto &[cuenta, importes] : pasaje.saldos) {
        IrAlSaldo(dm, propietario, cuenta);
        if (!saldos.edit())
            throw FallaDePlanilla{saldos.lastError().message};
        Escribir(saldos, importes);
        Poner(saldos, "FECHA", fecha);
        Grabar(saldos);
    }
    operacion.confirmar();
    return true;
}

} // namespace

// For example, account 0 has expenses of -100 and account 1 owes 30 interest and 90 expenses. The
// interest takes 30 and leaves a credit of 70, which lowers the expenses to 20. Account 0 is then
// debited 100 and ends at 0.
PasajeDePropietario PlanearPasaje(const QList<SaldoParaPasaje> &saldos)
{
    PasajeDePropietario pasaje;
    if (saldos.isEmpty())
        return pasaje;
    const SaldoParaPasaje &a = saldos.first();
    // Only the first two rows take part; debts in a third account are left alone.
    const SaldoParaPasaje &b = saldos.size() > 1 ? saldos.at(1) : a;
    qint64 credito = a.expensas < 0 ? -a.expensas : 0;
    // The sum has to be positive, so at least one of the two payments below runs. With a single
    // account at -20 expenses and 30 interest, 10 is owed and the transfer goes ahead; at -50 and
    // 30 nothing is.
    if (b.expensas + b.intereses <= 0 || credito <= 0)
        return pasaje;
    const QString comunes = q("Pasaje de crédito exp. comunes");
    ImportesDePasaje saldoB;
    qint64 pasado = 0;
    if (b.intereses > 0) {
        const qint64 pagado = std::min(b.intereses, credito);
        pasaje.asientos << AsientoDePasaje{b.cuenta, comunes, {{"INTERES_PA", pagado}, {"INTERES_AC", b.intereses - pagado},
                                                               {"EXPENSA_S", b.expensas}, {"GASTOS_S", b.gastos}}};
        saldoB << std::pair{"SALDO_I", b.intereses - pagado};
        credito -= pagado;
        pasado = pagado;
    }
    if (b.expensas > 0) {
        // Gives 0 when the interest used up the credit; the entry is then still added, with the
        // expense balance unchanged.
        const qint64 pagado = std::min(b.expensas, credito);
        pasaje.asientos << AsientoDePasaje{b.cuenta, comunes, {{"EXPENSA_H", pagado}, {"EXPENSA_S", b.expensas - pagado},
                                                               {"GASTOS_S", b.gastos}}};
        saldoB << std::pair{"SALDO_E", b.expensas - pagado};
        credito -= pagado;
        pasado += pagado;
    }
    // credito now holds what was not used, so its negative is the new balance: a credit of 100
    // with 60 passed leaves -40.
    pasaje.asientos << AsientoDePasaje{a.cuenta, q("Pasaje de crédito a exp.ext."),
                                       {{"EXPENSA_D", pasado}, {"EXPENSA_S", -credito}, {"GASTOS_S", a.gastos}}};
    pasaje.saldos << std::pair{b.cuenta, saldoB};
    // With a single account the same row takes the first account's new expense balance last.
    pasaje.saldos << std::pair{a.cuenta, ImportesDePasaje{{"SALDO_E", -credito}}};
    return pasaje;
}

int PasarSaldos(TDM1 &dm, int edificio, const QDate &fecha)
{
    // The owners are walked on a cursor of their own, apart from CtaCte and Saldos, which each
    // transfer filters again.
    CursorPropio propietarios(dm.Database1, q("Propieta.DB"), q("Edificio = %1").arg(NumeroDeFiltro(edificio)));
    if (!propietarios.abierto())
        throw FallaDePlanilla{NoSePudoLeer(LaListaDePropietarios(edificio), propietarios.tabla().lastError().message)};
    int pasados = 0, hechos = 0;
    double propietario = 0;
    // A step to the next owner that fails stops the walk as a failed transfer would: the owners
    // passed keep their transfer, and the message says how many they were.
    try {
        RecorrerFilas(propietarios, LaListaDePropietarios(edificio), [&](db::Table &lista) {
            // Kept outside the lambda and set before the transfer, so the catch below can name the
            // owner being handled.
            propietario = lista.fieldByName(q("COD"))->asFloat();
            if (PasarSaldoDe(dm, propietario, fecha))
                ++pasados;
            // Counts owners finished, with or without a transfer, while pasados counts only
            // transfers. If the fourth owner fails after one transfer among the first three, the
            // message gets 3.
            ++hechos;
        });
    } catch (const FallaDePlanilla &falla) {
        throw DetenidaEnPropietario(falla, hechos, propietario);
    }
    return pasados;
}
