#include "quor/accounting/proveedores/ChequesDiferidos.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/sql/Query.h"
#include "quor/accounting/contable/AsientoDelLibro.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/accounting/proveedores/RepartoDeOrden.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/RegistroDePagos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QHash>

#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each row of a SELECT over the data folder, its values bound in order.
void PorCadaFila(TDM1 &dm, const QString &sql, const QVariantList &valores, const std::function<void(const db::Query &)> &fila)
{
    db::Query consulta(dm.Movimientos->database());
    consulta.setSql(sql);
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    if (!consulta.open() || !consulta.forEachRow([&] { fila(consulta); }))
        throw FallaDePlanilla{consulta.lastError().message};
}

// What the order `op` gave its deferred cheque numbered `numero` of `importe` for each invoice
// (by its REF): the order's walk again over the balances it listed and its means in turn, up to
// the first such cheque.
QHash<double, double> PartesDelCheque(TDM1 &dm, const QVariant &op, const QString &numero, double importe)
{
    QList<double> refs;
    QList<SaldoEnOrden> saldos;
    PorCadaFila(dm, q("SELECT FACTURA_ID, IMPORTE FROM OPagoD WHERE OPAGO_ID = ? ORDER BY ID"), {op}, [&](const db::Query &linea) {
        refs.push_back(linea.value(0).toDouble());
        saldos.push_back({Dinero::ADiezmilesimos(linea.value(1).toDouble()), false});
    });
    QHash<double, double> partes;
    bool hallado = false;
    PorCadaFila(dm, q("SELECT TIPO, NUMERO, MONTO FROM OPagoD2 WHERE OPAGO_ID = ? ORDER BY ID"), {op}, [&](const db::Query &medio) {
        const qint64 monto = Dinero::ADiezmilesimos(medio.value(2).toDouble());
        if (hallado)
            return;
        const QList<ParteDeMedio> repartido = RepartirMedio(saldos, monto);
        // The kind's ten characters hold "CHEQUE DIF." without its stop.
        hallado = medio.value(0).toString() == q("CHEQUE DIF") && medio.value(1).toLongLong() == numero.toLongLong()
                  && monto == Dinero::ADiezmilesimos(importe);
        if (hallado)
            for (const ParteDeMedio &parte : repartido)
                partes[refs.at(parte.factura)] += Dinero::DeDiezmilesimos(parte.importe);
    });
    return partes;
}

} // namespace

void RegistrarComoPagado(TDM1 &dm, const QDateTime &cuando)
{
    db::Table &cheque = *dm.Diferidos;
    const QVariant edificio = Valor(cheque, "Edificio"), nroOp = Valor(cheque, "NroOp"), op = Valor(cheque, "OP");
    const QString concepto = Valor(cheque, "Concepto").toString();
    ExigirImporteQueMueve(Importe(cheque, "Importe"));
    const QVariant periodo = PeriodoActualDelEdificio(dm, edificio);
    if (!periodo.isValid())
        throw FallaDePlanilla{q("No se encontró el edificio ") + edificio.toString()};
    OperacionDePlanilla operacion(dm);
    dm.Movimientos->setFiltered(false);
    const QVariant extracciones = dm.RubroExtracciones.isEmpty() ? QVariant() : QVariant(dm.RubroExtracciones.toInt());
    const QVariant extraccion =
        Asentar(dm, {edificio, periodo, Valor(cheque, "Cuenta"), extracciones, nroOp, 0, Importe(cheque, "Importe")}, concepto, cuando);
    // The payment the cheque is, as the supplier's account holds it: what it books now is noted
    // under each invoice it paid, the extraction under all of them.
    std::optional<FilaDePago> pago;
    PorCadaFila(dm, q("SELECT PROVEEDOR, NROOP FROM CtaProveedores WHERE DIFERIDO = ? ORDER BY PROVEEDOR, NROOP"), {nroOp},
                [&](const db::Query &fila) {
                    if (!pago)
                        pago = FilaDePago{fila.value(0).toDouble(), fila.value(1).toDouble()};
                });
    const auto anotar = [&](const QVariant &gasto, const QVariant &gastoAsentado) {
        if (!pago)
            return;
        for (const QVariant &movimiento : {extraccion, gastoAsentado})
            AnotarAsientoDePago(*dm.Movimientos->database(), {gasto.toLongLong(), *pago, movimiento.toLongLong()});
    };
    if (Importe(cheque, "Gasto") == -1) {
        // A payment order's cheque: each invoice it paid, at the part of the cheque the order gave it.
        const QHash<double, double> partes =
            PartesDelCheque(dm, op, Valor(cheque, "Numero").toString(), Importe(cheque, "Importe"));
        CursorPropio facturas(cheque.database(), dm.Gastos->tableName(), q("SUBCUENTA = ") + NumeroDeFiltro(nroOp.toDouble()));
        RecorrerFilas(facturas, q("las facturas pagadas con el cheque ") + Valor(cheque, "Numero").toString(), [&](db::Table &f) {
            anotar(Valor(f, "REF"), Asentar(dm, {Valor(f, "EDIFICIO"), PeriodoActualDelEdificio(dm, Valor(f, "EDIFICIO")),
                                                 Valor(f, "CUENTA"), Valor(f, "RUBRO"), Valor(f, "REF"),
                                                 partes.value(Importe(f, "REF")), 0},
                                           concepto, cuando));
        });
    } else {
        const QVariant cuenta = PrimerValor(dm, q("SELECT CUENTA FROM Gastos WHERE REF = ?"), {Valor(cheque, "Gasto")});
        anotar(Valor(cheque, "Gasto"), Asentar(dm, {edificio, periodo, cuenta.isValid() ? cuenta : Valor(cheque, "Cuenta"),
                                                    Valor(cheque, "Subcuenta"), Valor(cheque, "Gasto"), Importe(cheque, "Importe"), 0},
                                               concepto, cuando));
    }
    if (!cheque.edit())
        throw FallaDePlanilla{cheque.lastError().message};
    Poner(cheque, "PAGADO", true);
    Grabar(cheque);
    operacion.confirmar();
}
