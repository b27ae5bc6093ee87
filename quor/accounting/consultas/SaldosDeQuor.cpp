/*
 * Computes the balance of the open movements, in total and per building, and formats the building
 * balances as text lines. LeerSaldosDeQuor first checks for amounts the sums would leave out, then
 * runs two statements through the caller's query, closing it before each new SQL. Sums become
 * whole ten-thousandths as they are read, so the subtractions are exact.
 */
#include "quor/accounting/consultas/SaldosDeQuor.h"

#include "common/Dinero.h"
#include "platform/db/sql/KeptSum.h"
#include "platform/db/sql/Query.h"
#include "platform/db/sql/ValuesNotKept.h"
#include "platform/db/storage/Database.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QDir>
#include <QStringList>

namespace {

QString Tabla(const QString &carpeta, const char *archivo)
{
    // The path is quoted to serve as a table name in SQL. On Windows, folder C:/datos and
    // Movimientos.db give "C:\datos\Movimientos.db", quotes included.
    return QLatin1Char('"') + QDir::toNativeSeparators(carpeta + QLatin1Char('/') + QLatin1String(archivo)) + QLatin1Char('"');
}

qint64 Diezmilesimos(const QVariant &suma)
{
    // A null sum converts to 0.
    return Dinero::ADiezmilesimos(suma.toDouble());
}

} // namespace

bool LeerSaldosDeQuor(db::Query &consulta, const QString &carpeta, SaldosDeQuor &saldos, QString &error)
{
    // Cleared first, so a call that fails early leaves no balances of a previous one.
    saldos = SaldosDeQuor();
    // The sums below leave out an amount every read of its movement takes as empty, and it is
    // told first.
    db::Error falla;
    const std::optional<db::TableLayout> tabla = consulta.database().layout(QStringLiteral("Movimientos"), &falla);
    if (!tabla
        || !db::tellValuesNotKept(consulta.database(), QStringLiteral("Movimientos"), {QStringLiteral("Debe"), QStringLiteral("Haber")},
                                  QStringLiteral("Cerrada = False"), &falla)) {
        error = falla.message;
        return false;
    }
    const db::SqlFragment debe = db::keptSum(*tabla, QStringLiteral("Debe"), QStringLiteral("MOVIMIENTOS"));
    const db::SqlFragment haber = db::keptSum(*tabla, QStringLiteral("Haber"), QStringLiteral("MOVIMIENTOS"));
    // Binds the values of the sums in the order given, which must be the order of their SQL in the
    // statement: debe, then haber. It is called again after each setSql.
    const auto ligar = [&consulta](std::initializer_list<const db::SqlFragment *> sumas) {
        for (const db::SqlFragment *suma : sumas)
            for (const QVariant &valor : suma->values)
                consulta.addBindValue(valor);
    };
    const QString movimientos = Tabla(carpeta, "Movimientos.db");
    consulta.close();
    consulta.setSql(QStringLiteral("SELECT %1, %2, COUNT(*) FROM %3 AS MOVIMIENTOS WHERE (CERRADA = FALSE)")
                        .arg(debe.sql, haber.sql, movimientos));
    ligar({&debe, &haber});
    if (!consulta.open()) {
        error = consulta.lastError().message;
        return false;
    }
    // Column 0 is debe and column 1 haber. With 200 out and 150 in, 1500000 - 2000000 = -500000,
    // which is -50.00.
    saldos.saldo = Diezmilesimos(consulta.value(1)) - Diezmilesimos(consulta.value(0));
    saldos.registros = consulta.value(2).toInt();
    consulta.close();
    // The join drops movements whose building is not in Edificio, and accounts from 1000 up are
    // left out, so these balances need not add up to `saldos.saldo`.
    consulta.setSql(QStringLiteral("SELECT EDIFICIO, NOMBRE, %1, %2\r"
                                   "FROM %3 AS MOVIMIENTOS, %4 AS EDIFICIO\r"
                                   "WHERE (CERRADA = FALSE) AND (CUENTA < 1000) AND (MOVIMIENTOS.EDIFICIO = EDIFICIO.COD)\r"
                                   "GROUP BY EDIFICIO, NOMBRE")
                        .arg(debe.sql, haber.sql, movimientos, Tabla(carpeta, "Edificio.db")));
    ligar({&debe, &haber});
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
    // The buildings read before the failure stay in `saldos`; only the return value tells that the
    // list is incomplete.
    if (!leidos)
        error = consulta.lastError().message;
    return leidos;
}

QStringList LineasDeSaldos(const QList<SaldoDeEdificio> &edificios, bool soloNegativos)
{
    QStringList lineas;
    // A balance of exactly 0 is not negative and is left out with `soloNegativos`.
    for (const SaldoDeEdificio &e : edificios)
        if (!soloNegativos || e.saldo < 0)
            lineas << QStringLiteral("$ ") + FormatearImporte(Dinero::DeDiezmilesimos(e.saldo)) + QLatin1Char('\t') + e.nombre;
    return lineas;
}
