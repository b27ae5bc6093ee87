#include "quor/collections/importacion/AsientoDeAplicacion.h"

#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/sys/Clock.h"

LineasYaAplicadas LeerLineasAplicadas(TDM1 &dm, const QString &huella)
{
    db::Database &base = BaseDePlanillas(dm);
    db::Error error;
    const std::optional<QSet<int>> pagos = LineasAplicadas(base, huella, ClaseAplicada::Pago, &error);
    const std::optional<QSet<int>> comisiones =
        pagos ? LineasAplicadas(base, huella, ClaseAplicada::Comision, &error) : std::nullopt;
    if (!comisiones)
        throw FallaDePlanilla{error.message};
    return {*pagos, *comisiones};
}

void AsentarAplicacion(TDM1 &dm, const PlanDeAplicacion &plan, const QString &huella)
{
    OperacionDePlanilla operacion(dm);
    EscrituraDeAplicacion escritura(*dm.Database1);
    for (const FilaDeCobranza &fila : plan.asientos.filas)
        escritura.escribir(fila);
    const QDateTime ahora = sys::Clock::now();
    db::Error error;
    if (!RegistrarAplicadas(*dm.Database1, huella, ClaseAplicada::Pago, plan.pagos, ahora, &error)
        || !RegistrarAplicadas(*dm.Database1, huella, ClaseAplicada::Comision, plan.comisiones, ahora, &error))
        throw FallaDePlanilla{error.kind == db::ErrorKind::KeyViolation
                                  ? QStringLiteral("Otro usuario aplicó este archivo mientras tanto; no se imputó nada.")
                                  : error.message};
    operacion.confirmar();
    for (db::Table *tabla : {dm.Movimientos, dm.CtaCte, dm.Saldos})
        if (tabla->isOpen())
            tabla->refresh();
}
