/*
 * Gives the filling steps their view of the owner being printed. Values come from the template's
 * own row, from the shared tables or from the run's context, and a missing table or field reads as
 * an invalid value, hence 0 or false. The owner and account of the template's row drive the
 * searches for balances and other liquidations, so that row must stand on the right owner before
 * anything is asked. ofrecerDeuda hands the finished code and its amounts to the run's debt list.
 */
#include "quor/slips/plantillas/banda/BandaDeBoleta.h"

#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"

#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"

#include <cmath>
#include <stdexcept>

namespace {

QVariant Valor(const db::Table *tabla, const char *campo)
{
    if (!tabla)
        return {};
    const db::Field *f = tabla->findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

qint64 Entero(const QVariant &valor)
{
    // Decimals are cut, not rounded: 12.9 gives 12 and -1.5 gives -1. An invalid value gives 0.
    return static_cast<qint64>(std::trunc(valor.toDouble()));
}

} // namespace

QDate BandaDeBoleta::vence1() const
{
    return contexto.vence;
}

QDate BandaDeBoleta::vence2() const
{
    // A second date of the 5th after a first of the 10th is ignored, and both due dates become the
    // 10th.
    return contexto.vence2.isValid() && contexto.vence2 >= contexto.vence ? contexto.vence2 : contexto.vence;
}

QVariant BandaDeBoleta::fila(const char *campo) const
{
    return Valor(tablas.Liquidacion, campo);
}

double BandaDeBoleta::importe(const char *campo) const
{
    return fila(campo).toDouble();
}

qint64 BandaDeBoleta::entero(const char *campo) const
{
    return Entero(fila(campo));
}

QVariant BandaDeBoleta::compartida(const char *campo) const
{
    return Valor(dm.Liquidacion, campo);
}

qint64 BandaDeBoleta::compartidoEntero(const char *campo) const
{
    return Entero(compartida(campo));
}

QList<LiquidacionDeOtraCuentaDeBanda> BandaDeBoleta::otrasLiquidaciones() const
{
    // Without an open database there are no other accounts to add, which is not treated as a
    // failure.
    if (!dm.Database1)
        return {};
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT TIPOCUENTA, TOTAL_EXPE, SALDO_ANTE, INTERESES, GASTOS_EXT FROM Liquidacion"
                                   " WHERE (TIPOCUENTA > 0) AND (PROPIETARI = ?) AND (VENCE = ?)"
                                   " ORDER BY EDIFICIO, NUMERO, TIPOCUENTA"));
    // Bound in the order of the question marks: owner first, then due date.
    consulta.addBindValue(double(propietario()));
    consulta.addBindValue(contexto.vence);
    QList<LiquidacionDeOtraCuentaDeBanda> filas;
    // Liquidations that could not all be read print no slip.
    if (!consulta.open() || !consulta.forEachRow([&] {
            // The values are taken by position, so the SELECT list and the fields of the struct
            // must keep the same order.
            filas.append({consulta.value(0).toDouble(), consulta.value(1).toDouble(), consulta.value(2).toDouble(),
                          consulta.value(3).toDouble(), consulta.value(4).toDouble()});
        }))
        throw std::runtime_error(consulta.lastError().message.toStdString());
    return filas;
}

bool BandaDeBoleta::legalesDePlantilla() const
{
    // Reads the row the template's `Saldos` stands on and searches for nothing, unlike
    // legalesCompartido.
    return Valor(tablas.Saldos, "LEGALES").toBool();
}

db::Table *BandaDeBoleta::saldoCompartido() const
{
    db::Table *saldos = dm.Saldos;
    // The search moves the shared table, and the pointer returned is that same table: read it
    // before anything else looks up another owner.
    if (!saldos->findKey({double(propietario()), double(entero("TIPOCUENTA"))}))
        return nullptr;
    return saldos;
}

bool BandaDeBoleta::legalesCompartido() const
{
    const db::Table *saldo = saldoCompartido();
    return saldo && Valor(saldo, "LEGALES").toBool();
}

qint64 BandaDeBoleta::convenio() const
{
    return Entero(contexto.convenio);
}

qint64 BandaDeBoleta::sucursal() const
{
    return Entero(contexto.sucursal);
}

qint64 BandaDeBoleta::numeroTipo() const
{
    return Entero(contexto.tipo);
}

void BandaDeBoleta::ofrecerDeuda(double importe1, double importe2, qint64 tercerCampo,
                                 const QString &codigoElectronico) const
{
    // Without a code there is nothing to collect by, so no line is offered.
    if (!deuda || CodigoBarras.isEmpty())
        return;
    // Any negative third field stands for the sheet number, while 0 is passed on as a real value.
    deuda->ofrecer(LineaDeDeudaDePlantilla(contexto, tercerCampo < 0 ? contexto.planilla : tercerCampo, propietario(),
                                           importe1, importe2, CodigoBarras, codigoElectronico));
}
