/*
 * Runs lists of SQL statements as one unit, and builds the pair that detaches booked payments from
 * owners being deleted. Callers join such lists into one, so that the detaching and the deleting
 * succeed or fail together.
 */
#include "quor/registers/reglas/Sentencias.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"

QList<Sentencia> PagosSinPropietario(const QString &propietarios, const QVariantList &valores)
{
    // The columns are set from literals in the SQL, so every bound value belongs to the condition
    // and is declared as compared, none as written.
    const auto comparados = [&](const QString &tabla) {
        return db::WrittenColumns(tabla).compared(int(valores.size()));
    };
    return {{QStringLiteral("UPDATE PagosAplicados SET Propietario = 0 WHERE Propietario ") + propietarios, valores,
             comparados(QStringLiteral("PagosAplicados"))},
            {QStringLiteral("UPDATE EntradasDePagos SET Propietario = 0, Entradas = '' WHERE Propietario ") + propietarios,
             valores, comparados(QStringLiteral("EntradasDePagos"))}};
}

bool EjecutarSentencias(const std::shared_ptr<db::Database> &base, const QList<Sentencia> &sentencias, db::Error &error)
{
    if (!base) {
        error = {db::ErrorKind::InvalidOperation, QStringLiteral("Las tablas no están abiertas.")};
        return false;
    }
    // Each early return below leaves this transaction uncommitted, so a failure in the third
    // statement also undoes the first two.
    db::Transaction alcance(*base);
    if (!alcance.isActive()) {
        error = alcance.error();
        return false;
    }
    for (const Sentencia &sentencia : sentencias) {
        db::Query consulta(base);
        consulta.setSql(sentencia.sql);
        if (sentencia.escritas)
            consulta.setWrittenColumns(*sentencia.escritas);
        for (const QVariant &valor : sentencia.valores)
            consulta.addBindValue(valor);
        if (!consulta.exec()) {
            error = consulta.lastError();
            return false;
        }
    }
    if (!alcance.commit()) {
        error = alcance.error();
        return false;
    }
    return true;
}
