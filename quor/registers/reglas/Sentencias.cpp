#include "quor/registers/reglas/Sentencias.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"

bool EjecutarSentencias(const std::shared_ptr<db::Database> &base, const QList<Sentencia> &sentencias, db::Error &error)
{
    if (!base) {
        error = {db::ErrorKind::InvalidOperation, QStringLiteral("Las tablas no están abiertas.")};
        return false;
    }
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
