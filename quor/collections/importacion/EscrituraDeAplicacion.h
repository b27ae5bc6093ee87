#pragma once

#include "quor/collections/importacion/FilasDeAplicacion.h"

#include "platform/db/storage/TableLayout.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace db {
class Database;
class HighestStoredQuery;
class Statement;
class WrittenColumns;
} // namespace db
struct FallaDePlanilla;

// How many rows a write inserts between two drawings of the window: a few milliseconds of work, and
// the drawing a small part of it.
constexpr qsizetype FilasEntreDibujos = 1024;

// The failure of a write of the application: `motivo`, and what it left of the data, as the
// operation that fails undoes every row: "No se aplicó ningún pago.".
FallaDePlanilla NingunPagoAplicado(const QString &motivo);

// Writes the rows of an applied list inside the caller's transaction, by statements prepared once
// for the whole list, each inserting or changing many rows: a list of fifty thousand payments is written in
// about a second, where a post through the table objects recomputes each row's lookups at every
// field. It keeps the tables' record rules itself: a ledger movement takes the number after the
// ledger's highest, currency 1, the time it is written and stays open; a current-account entry
// the number after the highest of its owner's account; a balance row its balances rounded to
// cents. The write transaction holds the folder's write lock from its start, so no other program
// takes those numbers meanwhile. Each row written counts as a post for the folder's failure hook.
class EscrituraDeAplicacion
{
public:
    explicit EscrituraDeAplicacion(db::Database &base);
    ~EscrituraDeAplicacion();

    // Writes the movements, then the entries, then the balance rows of `filas`; throws
    // FallaDePlanilla when a row is refused, when a balance row is gone or no longer holds the
    // balances it was planned on, or when the failure hook fails a post. `entreTandas` runs after
    // every FilasEntreDibujos rows inserted: a long list's window is drawn while it is written. The
    // number (NROOP) each entry took, in the order of the entries.
    QList<qint64> escribir(const FilasDeAplicacion &filas, const std::function<void()> &entreTandas = [] {});

private:
    // Inserts `filas` rows of the fields `campos` into `tabla`, many by each statement, the values
    // of row k appended by poner(k, valores); each row written counts as a post.
    void insertar(const QString &tabla, const QStringList &campos, qsizetype filas,
                  const std::function<void(qsizetype, QVariantList &)> &poner);
    void movimiento(const MovimientoDeAplicacion &m, QVariantList &valores);
    // The period the movement is booked into, read once for each building inside this write: the
    // list may have been read before another workstation closed the period it names.
    QVariant periodoEnCurso(const MovimientoDeAplicacion &m);
    // Appends the values of `e` but its kind; returns `valores`.
    QVariantList &entrada(const EntradaDeAplicacion &e, QVariantList &valores);
    void agregarSaldo(const SaldoEnCurso &s);
    // Changes the balance rows `saldos`, many by each statement run; throws FallaDePlanilla when a
    // row is gone or no longer holds the balances it was planned on.
    void cambiarSaldos(const QList<const SaldoEnCurso *> &saldos);
    // The failure of a run that changed fewer of the rows `tanda` than it holds, naming the row.
    FallaDePlanilla saldoQueNoSeCambio(const QList<const SaldoEnCurso *> &tanda);
    // A statement of `sql`; FallaDePlanilla when it cannot be prepared.
    std::unique_ptr<db::Statement> preparada(const QString &sql);
    // The same, for a statement that writes its values where `escritas` says: a value refused
    // there fails its run (FallaDePlanilla) before it writes anything.
    std::unique_ptr<db::Statement> preparada(const QString &sql, const db::WrittenColumns &escritas);
    // Runs `sql` with valores_; the rows it changed.
    int ejecutar(db::Statement &sql);
    // `fecha` in its stored form. The rows of a list carry few dates: each is turned into its
    // form once, while the rows that repeat it follow one another.
    const QVariant &guardada(const QDate &fecha);
    // The post is over: the failure hook may fail it.
    void escrito();
    // `filas` more rows written: after every FilasEntreDibujos, entreTandas_ runs.
    void contarEscritas(qsizetype filas);
    // The number after the highest `mayor` reads in the rows its scope selects bound to
    // `alcance`, passing over a value its column does not keep (db::highestStored).
    double siguiente(db::HighestStoredQuery &mayor, const QVariantList &alcance);
    // The layout of `tabla` as the folder keeps it; FallaDePlanilla when it cannot be read.
    db::TableLayout columnas(const QString &tabla);

    db::Database &base_;
    const QVariant hora_;    // the time the rows are written, in its stored form
    const QVariant falso_;   // false in its stored form: an open movement, a balance row out of legal action
    QDate fecha_;            // the last date bound
    QVariant fechaGuardada_; // and its stored form
    double movimiento_ = 0;  // the last ledger number taken
    // The highest entry number of an owner's account, made at the first entry: a list's accounts
    // are many, and each is asked once.
    std::unique_ptr<db::HighestStoredQuery> ultimaEntrada_;
    QHash<std::pair<int, int>, QVariant> periodos_; // (building, period read): the period booked into
    QHash<std::pair<int, int>, double> entradas_; // the last entry number of (owner, account)
    // The change of balance rows by the number of rows it changes: a run stops where the date
    // changes, so a list of few dates prepares few of them.
    std::map<qsizetype, std::unique_ptr<db::Statement>> cambiarSaldos_;
    std::unique_ptr<db::Statement> agregarSaldo_;
    QVariantList valores_;   // the values of the balance rows being written, in their order
    QList<qint64> numeros_;  // of the entries being written
    std::function<void()> entreTandas_;
    qsizetype sinDibujar_ = 0; // rows inserted since entreTandas_ last ran
};
