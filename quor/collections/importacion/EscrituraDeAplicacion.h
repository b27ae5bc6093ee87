#pragma once

#include "quor/collections/cobranza/PlanDeCobranza.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
class Statement;
} // namespace db
struct FallaDePlanilla;

// The failure of a write of the application: `motivo`, and what it left of the data, as the
// operation that fails undoes every row: "No se aplicó ningún pago.".
FallaDePlanilla NingunPagoAplicado(const QString &motivo);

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
    ~EscrituraDeAplicacion();

    // Writes `fila`; throws FallaDePlanilla when it is refused, when a balance row is gone or no
    // longer holds the balances it was planned on, or when the failure hook fails the post.
    void escribir(const FilaDeCobranza &fila);

private:
    enum class Forma { Movimiento, Entrada, SaldoAgregado, SaldoCambiado };
    // A statement prepared for the rows of one form and one list of fields, kept for the list: the
    // rows of a list come in a few kinds, each naming its fields in one shared list.
    struct Sentencia {
        Forma forma;
        FilaDeCobranza::Nombres nombres; // held, so that no other list takes its address
        std::unique_ptr<db::Statement> sql;
    };

    void movimiento(const FilaDeCobranza &fila);
    void entrada(const FilaDeCobranza &fila);
    void saldo(const FilaDeCobranza &fila);
    // The statement of `forma` over the fields of `fila` and then `propios`, made by `armar` from
    // their names the first time.
    db::Statement &sentencia(Forma forma, const FilaDeCobranza &fila, const QStringList &propios,
                             const std::function<QString(const QStringList &)> &armar);
    // Runs `sql` with `valores` and then `propios`; the rows it changed.
    int ejecutar(db::Statement &sql, const QVariantList &valores, std::initializer_list<QVariant> propios);
    // `valor` as it is bound; a date in its stored form. The rows of a list carry few dates: each
    // is turned into its form once, while the rows that repeat it follow one another.
    QVariant guardado(const QVariant &valor);
    // The post is over: the failure hook may fail it.
    void escrito();
    double siguiente(const QString &sql, const QVariantList &valores);

    db::Database &base_;
    QVariant hora_;                     // the time the rows are written, in its stored form
    QVariant fecha_, fechaGuardada_;    // the last date bound and its stored form
    double movimiento_ = 0; // the last ledger number taken
    QHash<std::pair<double, double>, double> entradas_; // the last entry number of (owner, account)
    std::vector<Sentencia> sentencias_;
};
