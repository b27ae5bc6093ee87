#include "quor/foundation/datos/RegistroDePagos.h"

#include "common/LecturaFallida.h"
#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/WrittenColumns.h"
#include "quor/accounting/schema/TablasContabilidad.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

namespace {

QString Tabla()
{
    return db::Database::quoted(TablaRegistroDePagos().name);
}

QList<AsientoDePago> Leer(db::Database &base, const QString &condicion, const QVariantList &valores, const QString &que)
{
    db::Statement consulta(base, QStringLiteral("SELECT GASTO, PROVEEDOR, NROOP, MOVIMIENTO FROM %1 WHERE %2 "
                                                "ORDER BY PROVEEDOR, NROOP, MOVIMIENTO, GASTO")
                                     .arg(Tabla(), condicion));
    QList<AsientoDePago> asientos;
    if (consulta.isValid() && consulta.bind(valores)) {
        while (consulta.next())
            asientos.push_back({consulta.value(0).toLongLong(), {consulta.value(1).toDouble(), consulta.value(2).toDouble()},
                                consulta.value(3).toLongLong()});
        if (!consulta.error().isError())
            return asientos;
    }
    throw FallaDePlanilla{NoSePudoLeer(que, consulta.error().message)};
}

void Olvidar(db::Database &base, const QString &condicion, const QVariantList &valores)
{
    db::Error error;
    if (!base.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(Tabla(), condicion), valores, &error))
        throw db::Abort{QStringLiteral("No se pudo quitar del registro de pagos de comprobantes lo que se borra: %1\r"
                                       "No se borró nada.").arg(error.message)};
}

} // namespace

void AnotarAsientoDePago(db::Database &base, const AsientoDePago &asiento)
{
    db::WrittenColumns escritas(TablaRegistroDePagos().name);
    escritas.into(QStringLiteral("GASTO")).into(QStringLiteral("PROVEEDOR")).into(QStringLiteral("NROOP"))
        .into(QStringLiteral("MOVIMIENTO"));
    db::Error error;
    if (!base.execute(escritas, QStringLiteral("INSERT INTO %1 (GASTO, PROVEEDOR, NROOP, MOVIMIENTO) VALUES (?, ?, ?, ?)").arg(Tabla()),
                      {asiento.gasto, asiento.pago.proveedor, asiento.pago.nroOp, asiento.movimiento}, &error))
        throw FallaDePlanilla{QStringLiteral("No se pudo anotar el pago del comprobante %1: %2").arg(asiento.gasto).arg(error.message)};
}

QList<AsientoDePago> RegistroDelGasto(db::Database &base, qint64 gasto)
{
    return Leer(base, QStringLiteral("GASTO = ?"), {gasto}, QStringLiteral("los pagos anotados del comprobante %1").arg(gasto));
}

QList<AsientoDePago> RegistroDelPago(db::Database &base, const FilaDePago &pago)
{
    return Leer(base, QStringLiteral("PROVEEDOR = ? AND NROOP = ?"), {pago.proveedor, pago.nroOp},
                QStringLiteral("lo anotado del pago %1 del proveedor %2").arg(pago.nroOp).arg(pago.proveedor));
}

QList<AsientoDePago> RegistroDelMovimiento(db::Database &base, qint64 movimiento)
{
    return Leer(base, QStringLiteral("MOVIMIENTO = ?"), {movimiento},
                QStringLiteral("los pagos anotados del movimiento %1").arg(movimiento));
}

void OlvidarMovimiento(db::Database &base, const QVariant &movimiento)
{
    if (!movimiento.isNull())
        Olvidar(base, QStringLiteral("MOVIMIENTO = ?"), {movimiento});
}

void OlvidarPago(db::Database &base, const FilaDePago &pago)
{
    Olvidar(base, QStringLiteral("PROVEEDOR = ? AND NROOP = ?"), {pago.proveedor, pago.nroOp});
}

void OlvidarGasto(db::Database &base, const QVariant &gasto)
{
    if (!gasto.isNull())
        Olvidar(base, QStringLiteral("GASTO = ?"), {gasto});
}
