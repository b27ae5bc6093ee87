/*
 * Explains a balance by walking the account's entries from the last to the first until it is used
 * up, on the view that the latest entries are the ones still owed. Amounts are integers in
 * ten-thousandths. Items keep the order of the entries, with those of Expensas() ahead of those of
 * Gastos().
 */
#include "quor/foundation/datos/DesgloseDeuda.h"

#include "common/Dinero.h"

namespace {

const qint64 UnPeso = 10000;

// The capital with `edad` months of simple interest at `tasa` percent, to the ten-thousandth.
qint64 ConInteres(qint64 capital, int edad, double tasa)
{
    // With a capital of 1000000 (100 pesos), `edad` 2 and `tasa` 3, the factor is 1.06 and the
    // result 1060000.
    const long double factor = 1.0L + static_cast<long double>(edad) * tasa / 100.0L;
    return Dinero::ADiezmilesimos(static_cast<double>(static_cast<long double>(Dinero::DeDiezmilesimos(capital)) * factor));
}

void Gastos(const QList<EntradaDeCuenta> &entradas, qint64 saldo, QList<ItemDeDeuda> &items)
{
    for (qsizetype i = entradas.size() - 1; i >= 0 && saldo > 0; --i) {
        const EntradaDeCuenta &e = entradas.at(i);
        if (e.gastos <= 0)
            continue;
        ItemDeDeuda item;
        // With entries of 300 and 200 and a balance of 400, the last gives a full item of 200 and
        // the earlier one a "Saldo" item for the remaining 200.
        if (saldo - e.gastos >= 0) {
            item.concepto = e.gastosDes;
            item.importe = e.gastos;
        } else {
            item.concepto = QStringLiteral("Saldo ") + e.gastosDes;
            item.importe = saldo;
        }
        item.capital = item.importe;
        items.prepend(item);
        saldo -= e.gastos;
    }
}

void Expensas(const QList<EntradaDeCuenta> &entradas, const PedidoDeDeuda &pedido, QList<ItemDeDeuda> &items)
{
    qint64 saldo = pedido.saldoExpensas;
    qsizetype i = entradas.size() - 1;
    int edad = pedido.primeraEdad;
    if (pedido.omitirUltima && i >= 0) {
        // The omitted entry's amount leaves the balance too, or it would be charged to older
        // entries. `edad` does not advance for it.
        saldo -= entradas.at(i).expensa;
        --i;
    }
    QList<ItemDeDeuda> propios;
    for (; i >= 0 && saldo > 0; --i) {
        const EntradaDeCuenta &e = entradas.at(i);
        if (e.expensa <= 0)
            continue;
        ItemDeDeuda item;
        if (saldo - e.expensa >= 0) {
            item.concepto = e.concepto;
            item.capital = e.expensa;
            item.importe = ConInteres(e.expensa, edad, pedido.tasa);
        } else {
            item.concepto = QStringLiteral("Saldo ") + e.concepto;
            item.capital = saldo;
            // A remainder under one peso carries no interest unless the request asks for it.
            const bool conInteres = pedido.interesEnSaldoMenor || saldo >= UnPeso;
            item.importe = conInteres ? ConInteres(saldo, edad, pedido.tasa) : saldo;
        }
        item.interes = item.importe - item.capital;
        propios.prepend(item);
        saldo -= e.expensa;
        // Only entries with an expensa count as a month; those skipped above do not age the older
        // ones.
        ++edad;
    }
    items = propios + items;
}

} // namespace

QList<ItemDeDeuda> DesglosarDeuda(const QList<EntradaDeCuenta> &entradas, const PedidoDeDeuda &pedido)
{
    QList<ItemDeDeuda> items;
    if (pedido.saldoExpensas <= 0 && pedido.saldoGastos == 0)
        return items;
    if (pedido.saldoGastos != 0)
        Gastos(entradas, pedido.saldoGastos, items);
    if (pedido.saldoExpensas > 0)
        Expensas(entradas, pedido, items);
    return items;
}
