/*
 * Books the deposit of the cheque on which `Caja` stands: first the bank movement, then the income
 * parts, and last the mark on the cheque. All the writing happens between the creation of the
 * OperacionDePlanilla and its confirmar(), and a failure leaves by exception before reaching it.
 */
#include "quor/accounting/cartera/DepositoDeCheque.h"

#include "quor/accounting/contable/AsientoDelLibro.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QVariant Codigo(const QString &rubro)
{
    // An empty rubro becomes a null value, not code 0.
    return rubro.isEmpty() ? QVariant() : QVariant(rubro.toInt());
}

} // namespace

QString DetalleDelDeposito(const db::Table &caja)
{
    // The cast to qint64 prints the code in full: as a double, 1234567 would come out as
    // 1.23457e+06.
    return q("ch.") + Valor(caja, "NUMERO").toString() + q(" Bco.") + Valor(caja, "BANCO").toString() + q(" 48 hs. - ")
           + Valor(caja, "NOMBRE").toString() + q(" (") + QString::number(qint64(Importe(caja, "COD"))) + q(")");
}

Deposito DepositarCheque(TDM1 &dm, const DepositoElegido &elegido, const RubrosDeCobro &rubros, const QTime &hora)
{
    db::Table &cheque = *dm.Caja;
    const int edificio = Valor(cheque, "EDIFICIO").toInt();
    if (edificio == 0)
        return Deposito::EdificioCero;
    // The amount is checked before the operation begins, so a rejected one has written nothing.
    ExigirImporteQueMueve(elegido.monto);
    const QDateTime cuando(elegido.fecha, hora);
    OperacionDePlanilla operacion(dm);
    dm.Movimientos->setFiltered(false);
    // The sign picks the column: 500 gives 500 and 0, -500 gives 0 and 500.
    Asentar(dm,
            {edificio, elegido.periodo, elegido.cuenta, Codigo(elegido.subcuenta), Valor(cheque, "REF"),
             elegido.monto >= 0 ? elegido.monto : 0, elegido.monto < 0 ? std::abs(elegido.monto) : 0, 1},
            elegido.detalle, cuando);
    // The incomes take the parts the desk stored with the cheque, whatever amount was deposited.
    const QString detalle = Valor(cheque, "CONCEPTO").toString() + q(" (Cheque)");
    const std::pair<const char *, const QString &> partes[] = {
        {"EXPENSA", rubros.expensas}, {"INTERES", rubros.punitorios}, {"GASTO", rubros.reintegros}};
    // Parts of 800, 50 and 0 make two movements, each under its own rubro.
    for (const auto &[parte, rubro] : partes)
        if (const double importe = Importe(cheque, parte); importe > 0)
            Asentar(dm,
                    {edificio, elegido.periodo, Valor(cheque, "CUENTA"), Codigo(rubro), Valor(cheque, "COD"), 0, importe,
                     Valor(cheque, "GASTO_COD")},
                    detalle, cuando);
    if (!cheque.edit())
        throw FallaDePlanilla{cheque.lastError().message};
    Poner(cheque, "COBRADO", true);
    Grabar(cheque);
    // Has to stay last, after the cheque has been marked.
    operacion.confirmar();
    return Deposito::Hecho;
}
