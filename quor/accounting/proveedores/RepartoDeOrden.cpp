/*
 * Spreads one amount over the invoices in list order, lowering each balance in place so that a
 * later call goes on from there.
 */
#include "quor/accounting/proveedores/RepartoDeOrden.h"

namespace {

constexpr qint64 UnCentavo = 100;

} // namespace

QList<ParteDeMedio> RepartirMedio(QList<SaldoEnOrden> &saldos, qint64 monto)
{
    QList<ParteDeMedio> partes;
    for (int i = 0; i < saldos.size() && monto > 0; ++i) {
        SaldoEnOrden &f = saldos[i];
        if (f.pagada)
            continue;
        const qint64 parte = std::min(monto, f.saldo);
        monto -= parte;
        f.saldo -= parte;
        // Owing 100050 and given 100000 leaves 50, under 100: closed.
        if (f.saldo < UnCentavo) {
            f.saldo = 0;
            f.pagada = true;
        }
        partes.push_back({i, parte, f.pagada});
    }
    return partes;
}
