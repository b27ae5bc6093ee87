#pragma once

#include "quor/collections/cobranza/PlanDeCobranza.h"

#include <QHash>
#include <QTime>

#include <functional>
#include <initializer_list>

#include <utility>

namespace db { class Database; }

// Writes the rows of an applied list inside the caller's transaction, by statements prepared once
// for the whole list: a list of fifty thousand payments is written in seconds, where a post
// through the table objects recomputes each row's lookups at every field. It keeps the tables'
// record rules itself: a ledger movement takes the number after the ledger's highest, currency 1,
// the time it is written and stays open; a current-account entry the number after the highest of
// its owner's account; a balance row its balances rounded to cents. The write transaction holds
// the folder's write lock from its start, so no other program takes those numbers meanwhile.
// Each row written counts as a post for the folder's failure hook.
class EscrituraDeAplicacion
{
public:
    explicit EscrituraDeAplicacion(db::Database &base);

    // Writes `fila`; throws FallaDePlanilla when it is refused, when a balance row is gone or no
    // longer holds the balances it was planned on, or when the failure hook fails the post.
    void escribir(const FilaDeCobranza &fila);

private:
    void movimiento(const FilaDeCobranza::Campos &campos);
    void entrada(const FilaDeCobranza::Campos &campos);
    void saldo(const FilaDeCobranza &fila);
    // Inserts the row of `campos` and of the rules' `propios`.
    void insertar(const QString &tabla, const FilaDeCobranza::Campos &campos, const FilaDeCobranza::Campos &propios = {});
    // The statement of `clase` (an INSERT's table, or an UPDATE) over the fields of `partes`,
    // made by `armar` from their names the first time.
    const QString &sentencia(const QString &clase, std::initializer_list<const FilaDeCobranza::Campos *> partes,
                             const std::function<QString(const QStringList &)> &armar);
    void ejecutar(const QString &sql, const QVariantList &valores);
    // The post is over: the failure hook may fail it.
    void escrito();
    double siguiente(const QString &sql, const QVariantList &valores);

    db::Database &base_;
    QTime hora_;
    double movimiento_ = 0; // the last ledger number taken
    QHash<std::pair<double, double>, double> entradas_; // the last entry number of (owner, account)
    QHash<QString, QString> sentencias_; // by kind and list of fields
};
