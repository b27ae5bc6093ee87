#pragma once

#include <QString>

#include <memory>

namespace db { class Database; class Query; struct Error; }

// Where the cheque search looks: the cheques received ("Caja.db") or the deferred cheques
// issued ("Diferidos.db"), in the order of the search window's choices.
enum class ChequesBuscados { EnCartera = 0, Diferidos = 1 };

// What a search text asks for, upper-cased as the user may type it: "TODOS" every row of the
// table, "BORRAR TODO" the table emptied, anything else a search.
enum class PedidoDeBusqueda { Buscar, Todos, BorrarTodo };
PedidoDeBusqueda LeerPedido(const QString &texto);

// Opens on `consulta` the rows of the table of `carpeta` that `donde` names holding `texto` (in
// the concept, number, bank or, for cheques received, holder; without regard to case), or every
// row for "TODOS". The text reaches the statement only as a value, so any character is just
// searched for. False with the query's error when the statement fails.
bool BuscarCheques(db::Query &consulta, const QString &carpeta, ChequesBuscados donde, const QString &texto);

// Deletes every row of the table (cheques received: every cash row, currency and collected
// cheques included), or the one whose number (`REF`, or `NROOP` of a deferred cheque) is
// `numero`. False with `error` told when the statement fails.
bool BorrarTodosLosCheques(const std::shared_ptr<db::Database> &base, const QString &carpeta, ChequesBuscados donde, db::Error &error);
bool BorrarChequeEncontrado(const std::shared_ptr<db::Database> &base, const QString &carpeta, ChequesBuscados donde, qint64 numero, db::Error &error);

// The column that numbers a result row of `donde`.
QString NumeroDeResultado(ChequesBuscados donde);
