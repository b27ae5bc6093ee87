#include "quor/collections/cobranza/AsientoDeCobranza.h"

#include "quor/collections/cobranza/PlanDeCobranza.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/db/storage/WrittenColumns.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

db::Table &TablaDe(TDM1 &dm, FilaDeCobranza::Tabla tabla)
{
    using T = FilaDeCobranza::Tabla;
    switch (tabla) {
    case T::Recibos: return *dm.Recibos;
    case T::Movimientos: return *dm.Movimientos;
    case T::Caja: return *dm.Caja;
    case T::CtaCte: return *dm.CtaCte;
    case T::Saldos: return *dm.Saldos;
    case T::RecibosD: return *dm.RecibosD;
    }
    Q_UNREACHABLE();
}

bool Igual(double a, double b)
{
    return Dinero::ADiezmilesimos(a) == Dinero::ADiezmilesimos(b);
}

// The balance row of `fila`, in edit, still holding the balances the plan was made from.
void EditarSaldo(db::Table &saldos, const FilaDeCobranza &fila)
{
    if (!saldos.locate(q("PROPIETARI;CUENTA"), fila.clave) || !saldos.edit())
        throw FallaDePlanilla{q("No se encuentra el saldo del propietario.")};
    if (!Igual(Importe(saldos, "SALDO_E"), fila.antesE) || !Igual(Importe(saldos, "SALDO_I"), fila.antesI)
        || !Igual(Importe(saldos, "SALDO_G"), fila.antesG)) {
        saldos.cancel();
        throw FallaDePlanilla{q("El registro fue modificado por otro usuario")};
    }
}

// Writes `valor` into `columna` of the row `fila` of `tabla` names.
void Ejecutar(TDM1 &dm, const char *tabla, const char *columna, const QString &sql, const QVariant &valor,
              const QVariant &fila)
{
    db::Error error;
    if (!dm.Database1->execute(db::WrittenColumns(q(tabla)).into(q(columna)).compared(), sql, {valor, fila}, &error))
        throw FallaDePlanilla{error.message};
}

// The composition numbered its movements and entries with the receipt it expected; the receipt
// is the one just written.
void NumerarCompuestos(TDM1 &dm, const PlanDeCobranza &plan, qint64 recibo)
{
    for (int movimiento : plan.movimientosCompuestos)
        Ejecutar(dm, "Movimientos", "Moneda", q("UPDATE Movimientos SET Moneda = ? WHERE NroOp = ?"), recibo, movimiento);
    for (qint64 asiento : plan.asientosCompuestos)
        Ejecutar(dm, "CtaCte", "REF", q("UPDATE CtaCte SET REF = ? WHERE rowid = ?"), recibo, asiento);
    if (!plan.movimientosCompuestos.isEmpty())
        dm.Movimientos->refresh();
    if (!plan.asientosCompuestos.isEmpty())
        dm.CtaCte->refresh();
}

// Writes the rows of `plan` in order; `recibo` takes the number of the receipt among them as soon
// as it is known (0 without one).
void Escribir(TDM1 &dm, const PlanDeCobranza &plan, qint64 &recibo)
{
    recibo = 0;
    for (const FilaDeCobranza &fila : plan.filas) {
        db::Table &tabla = TablaDe(dm, fila.tabla);
        if (fila.tabla == FilaDeCobranza::Tabla::Saldos && !fila.clave.isEmpty())
            EditarSaldo(tabla, fila);
        else if (!tabla.append())
            throw FallaDePlanilla{tabla.lastError().message};
        try {
            for (qsizetype k = 0; k < fila.valores.size(); ++k)
                Poner(tabla, fila.nombres->at(k).toLatin1().constData(), fila.valores.at(k));
            if (!fila.campoRecibo.isEmpty())
                Poner(tabla, fila.campoRecibo.toLatin1().constData(), recibo);
        } catch (const FallaDePlanilla &) {
            // The row begun here goes with the failed operation: left half filled, the next
            // move or refresh of the table would post it alone.
            tabla.cancel();
            throw;
        }
        Grabar(tabla);
        if (fila.tabla == FilaDeCobranza::Tabla::Recibos) {
            recibo = tabla.fieldByName(q("NUMERO"))->asInteger();
            NumerarCompuestos(dm, plan, recibo);
        }
    }
}

} // namespace

qint64 AsentarCobranza(TDM1 &dm, const PlanDeCobranza &plan, qint64 *reciboTomado)
{
    dm.Caja->setIndexName(QString());
    dm.Caja->setFiltered(false);
    dm.Caja->setFilter(QString());
    OperacionDePlanilla operacion(dm);
    qint64 recibo = 0;
    qint64 &numero = reciboTomado ? *reciboTomado : recibo;
    Escribir(dm, plan, numero);
    operacion.confirmar();
    return numero;
}

void AsentarSinRecibo(TDM1 &dm, const PlanDeCobranza &plan)
{
    qint64 recibo = 0;
    Escribir(dm, plan, recibo);
}
