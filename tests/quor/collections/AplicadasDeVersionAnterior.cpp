/*
 * Inserts one row per line number in the table of applied collections, all with the same file,
 * class and time; an empty list succeeds without writing.
 */
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"

bool RegistrarAplicadasDeVersionAnterior(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         const QList<int> &lineas, const QDateTime &cuando)
{
    const QString sql = QStringLiteral("INSERT INTO %1 (\"Archivo\", \"Linea\", \"Clase\", \"Fecha\") VALUES (?, ?, ?, ?)")
                            .arg(db::Database::quoted(QStringLiteral("CobranzasAplicadas")));
    // Stops at the first insert that fails, without undoing the earlier ones itself.
    for (int linea : lineas)
        if (!base.execute(sql, {huella, linea, int(clase), cuando}))
            return false;
    return true;
}
