#include "quor/accounting/proveedores/ChequesDiferidos.h"

#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QVariant PeriodoDelEdificio(TDM1 &dm, const QVariant &edificio)
{
    return PrimerValor(dm, q("SELECT PERIODO FROM Edificio WHERE COD = ?"), {edificio});
}

struct Asiento {
    QVariant edificio, periodo, cuenta, subcuenta, ref;
    double debe = 0, haber = 0;
};

void Asentar(TDM1 &dm, const Asiento &a, const QString &detalle, const QDateTime &cuando)
{
    db::Table &movimientos = *dm.Movimientos;
    if (!movimientos.append())
        throw FallaDePlanilla{movimientos.lastError().message};
    Poner(movimientos, "Fecha", cuando.date());
    Poner(movimientos, "Hora", cuando.time());
    Poner(movimientos, "Edificio", a.edificio);
    Poner(movimientos, "Periodo", a.periodo);
    Poner(movimientos, "Cuenta", a.cuenta);
    Poner(movimientos, "Subcuenta", a.subcuenta);
    Poner(movimientos, "Ref", a.ref);
    Poner(movimientos, "Detalle", detalle);
    if (a.debe != 0)
        Poner(movimientos, "Debe", a.debe);
    if (a.haber != 0)
        Poner(movimientos, "Haber", a.haber);
    Grabar(movimientos);
}

} // namespace

void RegistrarComoPagado(TDM1 &dm, const QDateTime &cuando)
{
    db::Table &cheque = *dm.Diferidos;
    const QVariant edificio = Valor(cheque, "Edificio"), nroOp = Valor(cheque, "NroOp"), op = Valor(cheque, "OP");
    const QString concepto = Valor(cheque, "Concepto").toString();
    const QVariant periodo = PeriodoDelEdificio(dm, edificio);
    if (!periodo.isValid())
        throw FallaDePlanilla{q("No se encontró el edificio ") + edificio.toString()};
    OperacionDePlanilla operacion(dm);
    dm.Movimientos->setFiltered(false);
    const QVariant extracciones = dm.RubroExtracciones.isEmpty() ? QVariant() : QVariant(dm.RubroExtracciones.toInt());
    Asentar(dm, {edificio, periodo, Valor(cheque, "Cuenta"), extracciones, nroOp, 0, Importe(cheque, "Importe")}, concepto, cuando);
    if (Importe(cheque, "Gasto") == -1) {
        // A payment order's cheque: each invoice it paid, at the amount the order applied to it.
        CursorPropio facturas(cheque.database(), dm.Gastos->tableName(), q("SUBCUENTA = ") + nroOp.toString());
        for (db::Table &f = facturas.tabla(); facturas.abierto() && !f.eof(); f.next()) {
            const QVariant aplicado = PrimerValor(dm, q("SELECT IMPORTE FROM OPagoD WHERE OPAGO_ID = ? AND FACTURA_ID = ? ORDER BY ID"),
                                                {op, Valor(f, "REF")});
            Asentar(dm, {Valor(f, "EDIFICIO"), PeriodoDelEdificio(dm, Valor(f, "EDIFICIO")), Valor(f, "CUENTA"), Valor(f, "RUBRO"),
                         Valor(f, "REF"), aplicado.toDouble(), 0},
                    concepto, cuando);
        }
    } else {
        const QVariant cuenta = PrimerValor(dm, q("SELECT CUENTA FROM Gastos WHERE REF = ?"), {Valor(cheque, "Gasto")});
        Asentar(dm, {edificio, periodo, cuenta.isValid() ? cuenta : Valor(cheque, "Cuenta"), Valor(cheque, "Subcuenta"),
                     Valor(cheque, "Gasto"), Importe(cheque, "Importe"), 0},
                concepto, cuando);
    }
    if (!cheque.edit())
        throw FallaDePlanilla{cheque.lastError().message};
    Poner(cheque, "PAGADO", true);
    Grabar(cheque);
    operacion.confirmar();
}
