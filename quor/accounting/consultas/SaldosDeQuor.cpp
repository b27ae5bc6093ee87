#include "quor/accounting/consultas/SaldosDeQuor.h"

#include "common/Dinero.h"
#include "platform/db/sql/Query.h"
#include "platform/db/sql/ValuesNotKept.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QDir>
#include <QStringList>

namespace {

QString Tabla(const QString &carpeta, const char *archivo)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(carpeta + QLatin1Char('/') + QLatin1String(archivo)) + QLatin1Char('"');
}

qint64 Diezmilesimos(const QVariant &suma)
{
    return Dinero::ADiezmilesimos(suma.toDouble());
}

} // namespace

bool LeerSaldosDeQuor(db::Query &consulta, const QString &carpeta, SaldosDeQuor &saldos, QString &error)
{
    saldos = SaldosDeQuor();
    // The sums below count an amount as the table keeps it: one that every read of its movement
    // takes as empty is told first.
    db::Error falla;
    if (!db::tellValuesNotKept(consulta.database(), QStringLiteral("Movimientos"), {QStringLiteral("Debe"), QStringLiteral("Haber")},
                               QStringLiteral("Cerrada = False"), &falla)) {
        error = falla.message;
        return false;
    }
    const QString movimientos = Tabla(carpeta, "Movimientos.db");
    consulta.close();
    consulta.setSql(QStringLiteral("SELECT SUM(DEBE), SUM(HABER), COUNT(*) FROM %1 WHERE (CERRADA = FALSE)").arg(movimientos));
    if (!consulta.open()) {
        error = consulta.lastError().message;
        return false;
    }
    saldos.saldo = Diezmilesimos(consulta.value(1)) - Diezmilesimos(consulta.value(0));
    saldos.registros = consulta.value(2).toInt();
    consulta.close();
    consulta.setSql(QStringLiteral("SELECT EDIFICIO, NOMBRE, SUM(DEBE), SUM(HABER), SUM(HABER) - SUM(DEBE) AS SALDO\r"
                                   "FROM %1 AS MOVIMIENTOS, %2 AS EDIFICIO\r"
                                   "WHERE (CERRADA = FALSE) AND (CUENTA < 1000) AND (MOVIMIENTOS.EDIFICIO = EDIFICIO.COD)\r"
                                   "GROUP BY EDIFICIO, NOMBRE")
                        .arg(movimientos, Tabla(carpeta, "Edificio.db")));
    if (!consulta.open()) {
        error = consulta.lastError().message;
        return false;
    }
    const bool leidos = consulta.forEachRow([&consulta, &saldos] {
        SaldoDeEdificio e{consulta.value(0).toInt(), consulta.value(1).toString(), Diezmilesimos(consulta.value(2)),
                          Diezmilesimos(consulta.value(3)), 0};
        e.saldo = e.haber - e.debe;
        saldos.edificios << e;
    });
    if (!leidos)
        error = consulta.lastError().message;
    return leidos;
}

QStringList LineasDeSaldos(const QList<SaldoDeEdificio> &edificios, bool soloNegativos)
{
    QStringList lineas;
    for (const SaldoDeEdificio &e : edificios)
        if (!soloNegativos || e.saldo < 0)
            lineas << QStringLiteral("$ ") + FormatearImporte(Dinero::DeDiezmilesimos(e.saldo)) + QLatin1Char('\t') + e.nombre;
    return lineas;
}
