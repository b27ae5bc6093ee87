/*
 * Gives code a separate cursor over a table and wraps writes through it in a transaction.
 * EscribirEnCursorPropio() opens the cursor, begins the transaction, runs the caller's function
 * and leaves the outcome to TerminarEscritura().
 */
#include "quor/foundation/datos/CursorPropio.h"

#include "platform/db/storage/Transaction.h"

CursorPropio::CursorPropio(const std::shared_ptr<db::Database> &base, const QString &archivo, const QString &filtro,
                           const QString &indice)
{
    if (!base)
        return;
    tabla_.setDatabase(base);
    tabla_.setTableName(archivo);
    // Stops at the first step that fails, leaving `abierto_` false. An empty `filtro` turns
    // filtering off.
    abierto_ = tabla_.setFilter(filtro) && tabla_.setFiltered(!filtro.isEmpty()) && tabla_.open()
        && tabla_.setIndexName(indice) && tabla_.first();
}

bool EscribirEnCursorPropio(db::Table &tabla, const QString &filtro, const std::function<bool(db::Table &)> &escribir,
                            db::Error &error)
{
    CursorPropio propio(tabla.database(), tabla.tableName(), filtro);
    if (!propio.abierto()) {
        error = propio.tabla().lastError();
        return false;
    }
    // Declared after the cursor, so it is destroyed first: a rollback happens while the cursor
    // still exists.
    db::Transaction alcance(*tabla.database());
    if (!alcance.isActive()) {
        error = alcance.error();
        return false;
    }
    return TerminarEscritura(escribir(propio.tabla()), propio.tabla(), alcance, error);
}

bool TerminarEscritura(bool escrito, db::Table &tabla, db::Transaction &alcance, db::Error &error)
{
    if (!escrito) {
        // Read before cancel(), so that call cannot replace the reason for the failure.
        error = tabla.lastError();
        tabla.cancel();
        return false;
    }
    if (!alcance.commit()) {
        error = alcance.error();
        return false;
    }
    return true;
}

bool BorrarTodas(db::Table &tabla)
{
    bool escrito = true;
    // Each deletion shrinks the view, so the first row is taken until none is left. An empty view
    // gives true at once.
    while (escrito && !tabla.isEmpty())
        escrito = tabla.first() && tabla.deleteRecord();
    return escrito;
}
