/*
 * Turns a payment into rows of the ledger, the supplier's current account, the deferred cheques
 * and the record of payments. Callers chain the writers by the numbers they return: the NroOp of a
 * movement or of a deferred cheque can go into the supplier's row, and that row goes with the
 * movements to the record. So a supplier's row that names a movement or a cheque is written after
 * it, and the record comes last. A refused append or a missing building ends in an exception,
 * which keeps the caller from reaching its confirmation.
 */
#include "quor/accounting/pagos/AsientosDePago.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/contable/AsientoDelLibro.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/VistaPasajera.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

void Agregar(db::Table &t)
{
    if (!t.append())
        throw FallaDePlanilla{t.lastError().message};
}

} // namespace

QString ComprobanteDePago(const db::Table &g)
{
    return Valor(g, "COMPROBANT").toString() + q(". Nro.") + Valor(g, "NUMERO").toString();
}

QVariant PeriodoDelEdificio(TDM1 &dm, const QVariant &edificio)
{
    // The first query only proves that the building exists, so an empty PERIODO from the second
    // one is not taken for a missing building.
    if (!ValorDelEdificio(dm, q("SELECT COD FROM Edificio WHERE COD = ?"), edificio).isValid())
        throw FallaDePlanilla{q("No se encontró el edificio ") + edificio.toString()};
    return ValorDelEdificio(dm, q("SELECT PERIODO FROM Edificio WHERE COD = ?"), edificio);
}

QVariant AsentarMovimiento(TDM1 &dm, const MovimientoDePago &m)
{
    db::Table &mov = *dm.Movimientos;
    VistaPasajera vista(mov);
    mov.setFiltered(false);
    // The movement keeps the time it is written at, as the ledger's insert rule gives it.
    Asentar(dm, {m.edificio, m.periodo, m.cuenta, m.subcuenta, m.ref, m.debe, m.haber}, m.detalle.left(100),
            QDateTime(m.fecha, sys::Clock::now().time()));
    return Valor(mov, "NroOp");
}

FilaDePago AnotarPagoAProveedor(TDM1 &dm, const PagoEnCuenta &p)
{
    db::Table &cta = *dm.CtaProveedores;
    VistaPasajera vista(cta);
    // The insert rule takes the balance of the last row in view: this supplier's last one.
    Filtrar(cta, q("Proveedor = ") + NumeroDeFiltro(p.proveedor.toDouble()));
    cta.setIndexName(QString());
    Agregar(cta);
    // Read after the append, whose insert rule sets UltimoSaldoProveedor. The sum is made in whole
    // ten-thousandths: a last balance of 1000.00 and a payment of 250.00 give 10000000 + 2500000 =
    // 12500000, stored as 1250.00.
    qint64 saldo = Dinero::ADiezmilesimos(dm.UltimoSaldoProveedor) + Dinero::ADiezmilesimos(p.haber);
    // A cent is 100 ten-thousandths, so a remainder of 99 or -99 is stored as 0 and one of 100
    // stays.
    if (std::abs(saldo) < 100)
        saldo = 0;
    Poner(cta, "EDIFICIO", p.edificio);
    Poner(cta, "PROVEEDOR", p.proveedor);
    Poner(cta, "FECHA", p.fecha);
    Poner(cta, "CONCEPTO", p.concepto.left(50));
    Poner(cta, "HABER", p.haber);
    Poner(cta, "SALDO", Dinero::DeDiezmilesimos(saldo));
    Poner(cta, "COD", p.cod);
    Poner(cta, "CONTABLE", p.contable);
    Poner(cta, "DIFERIDO", p.diferido);
    Poner(cta, "OP", p.op);
    Grabar(cta);
    // Taken from the row just posted while `vista` is still alive, since locals are destroyed
    // after the returned value is built.
    return {Importe(cta, "PROVEEDOR"), Importe(cta, "NROOP")};
}

void AnotarEnElRegistro(TDM1 &dm, const QVariant &gasto, const FilaDePago &fila, const QVariantList &movimientos)
{
    const qint64 comprobante = gasto.toLongLong();
    // Without movements one row is still written, with movement 0, so the payment is on record;
    // with movements 10 and 12 two rows are written, both with the same voucher and supplier's
    // row.
    if (movimientos.isEmpty())
        AnotarAsientoDePago(BaseDePlanillas(dm), {comprobante, fila, 0});
    for (const QVariant &movimiento : movimientos)
        AnotarAsientoDePago(BaseDePlanillas(dm), {comprobante, fila, movimiento.toLongLong()});
}

QVariant RegistrarDiferido(TDM1 &dm, const ChequeDiferido &c)
{
    db::Table &dif = *dm.Diferidos;
    VistaPasajera vista(dif);
    dif.setFiltered(false);
    Agregar(dif);
    Poner(dif, "Fecha", c.fecha);
    Poner(dif, "Fecha_Ch", c.fechaCheque);
    Poner(dif, "Edificio", c.edificio);
    Poner(dif, "Cuenta", c.cuenta);
    Poner(dif, "Subcuenta", c.subcuenta);
    Poner(dif, "Gasto", c.gasto);
    Poner(dif, "Importe", c.importe);
    Poner(dif, "Concepto", c.concepto.left(50));
    Poner(dif, "Numero", c.numero.left(15));
    Poner(dif, "Banco", c.banco.left(30));
    Poner(dif, "PAGADO", false);
    Poner(dif, "OP", c.op);
    Grabar(dif);
    return Valor(dif, "NroOp");
}
