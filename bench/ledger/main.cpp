// The balance of one building over a ten-year ledger of 1,000,000 movements (40 buildings, three
// accounts each, 20 rubros, 2016 to 2025), laid out from the data module's `Movimientos` with
// the balance's filter and order, in both formats. Prints "name: value" lines:
//   ledger_rows            movements in the ledger
//   balance_rows           movements of the building's balance
//   balance_detailed_s     seconds of the detailed balance, filter to the last page (best of 3)
//   balance_detailed_pages its pages
//   balance_summary_s      seconds of the summary balance (best of 3)
//   peak_rss_mb            peak resident memory of the process

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int Movimientos = 1000000;
constexpr int Edificios = 40;
constexpr int Rubros = 20;
// Rubro codes with a role of their own in the balance: Llenar gives them their names, and both
// balance requests pass them on.
constexpr int Transporte = 2, SaldoInicial = 3;
constexpr int Edificio = 7;
constexpr int Repeticiones = 3;

// The ledger, the buildings, their accounts and the rubros, written straight into the folder's
// database so that the figures measure the reading only.
void Llenar(sqlite3 *base)
{
    // All the inserts share one transaction; a commit per row would make filling a million
    // movements far slower.
    EjecutarSql(base, "BEGIN");
    sqlite3_stmt *fila = nullptr;
    // The same pointer serves four statements in turn, so each one is finalized before the next is
    // prepared into it.
    require(sqlite3_prepare_v2(base, "INSERT INTO Edificio (COD, NOMBRE, PERIODO) VALUES (?, ?, 1)", -1, &fila, nullptr) == SQLITE_OK,
            "prepare buildings");
    for (int e = 1; e <= Edificios; ++e) {
        const QByteArray nombre = QStringLiteral("Consorcio %1").arg(e).toUtf8();
        sqlite3_bind_int(fila, 1, e);
        sqlite3_bind_text(fila, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        require(sqlite3_step(fila) == SQLITE_DONE, "insert building");
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
    require(sqlite3_prepare_v2(base, "INSERT INTO Accounts (EDIFICIO, NUMERO, CODIGO, NOMBRE, CTACTE) VALUES (?, ?, ?, ?, ?)", -1,
                               &fila, nullptr) == SQLITE_OK,
            "prepare accounts");
    // Account numbers 0, 1 and 1000 are the ones the movements below post to, so the two lists
    // have to change together.
    for (int e = 1; e <= Edificios; ++e)
        for (int numero : {0, 1, 1000}) {
            // Building 7 gets codes 70, 71 and 1070. The largest is 1400, for building 40, so
            // left(4) cuts nothing at these sizes and the codes do not repeat.
            const QByteArray codigo = QString::number(e * 10 + numero).left(4).toUtf8();
            const QByteArray nombre = numero == 1000 ? QByteArray("Banco") : QByteArray("Expensas");
            sqlite3_bind_int(fila, 1, e);
            sqlite3_bind_double(fila, 2, numero);
            sqlite3_bind_text(fila, 3, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(fila, 4, nombre.constData(), -1, SQLITE_TRANSIENT);
            // Only account 1000 is flagged here; 0 and 1 get 0.
            sqlite3_bind_int(fila, 5, numero == 1000);
            require(sqlite3_step(fila) == SQLITE_DONE, "insert account");
            sqlite3_reset(fila);
        }
    sqlite3_finalize(fila);
    require(sqlite3_prepare_v2(base, "INSERT INTO Rubros (CODIGO, DESCRIPCION) VALUES (?, ?)", -1, &fila, nullptr) == SQLITE_OK,
            "prepare rubros");
    for (int r = 1; r <= Rubros; ++r) {
        const QByteArray nombre = r == Transporte     ? QByteArray("TRANSPORTE")
                                  : r == SaldoInicial ? QByteArray("SALDO INICIAL")
                                                      : QStringLiteral("RUBRO %1").arg(r).toUtf8();
        sqlite3_bind_int(fila, 1, r);
        sqlite3_bind_text(fila, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        require(sqlite3_step(fila) == SQLITE_DONE, "insert rubro");
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
    require(sqlite3_prepare_v2(base,
                               "INSERT INTO Movimientos (NroOp, Periodo, Edificio, Fecha, Hora, Cuenta, Moneda, Subcuenta, "
                               "Detalle, Debe, Haber, Cerrada) VALUES (?, ?, ?, ?, '10:00:00.000', ?, 1, ?, ?, ?, ?, ?)",
                               -1, &fila, nullptr) == SQLITE_OK,
            "prepare movements");
    for (int n = 1; n <= Movimientos; ++n) {
        // Integer division splits the rows into ten equal years: n = 100,000 is still 2016, n =
        // 100,001 starts 2017 and n = 1,000,000 falls in 2025. The largest product, 9,999,990,
        // fits an int.
        const int anio = 2016 + (n - 1) * 10 / Movimientos;
        char fecha[16];
        // Days run from 1 to 28, so every month has a valid date: n = 27 gives month 4, day 28.
        // Within a year, dates do not follow n, so rows are not inserted in date order.
        std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", anio, 1 + n % 12, 1 + n % 28);
        char detalle[48];
        std::snprintf(detalle, sizeof detalle, "Movimiento %d del consorcio", n);
        const int rubro = 1 + n % Rubros;
        sqlite3_bind_int(fila, 1, n);
        // Periods run from 1 for 2016 to 10 for 2025.
        sqlite3_bind_int(fila, 2, anio - 2015);
        // Building 7 takes n = 6, 46, 86 and so on, 25,000 rows in all. As 40 is a multiple of 20,
        // those rows share rubro 7.
        sqlite3_bind_int(fila, 3, 1 + n % Edificios);
        sqlite3_bind_text(fila, 4, fecha, -1, SQLITE_TRANSIENT);
        // Every seventh movement goes to account 1000 and the rest alternate by parity: n = 14
        // goes to 1000, 15 to 1 and 16 to 0.
        sqlite3_bind_int(fila, 5, n % 7 == 0 ? 1000 : n % 2);
        sqlite3_bind_int(fila, 6, rubro);
        sqlite3_bind_text(fila, 7, detalle, -1, SQLITE_TRANSIENT);
        // A movement has an amount on one side at most: n = 3 debits 3.75 with no credit, while n
        // = 4 credits 6.00 with no debit.
        sqlite3_bind_double(fila, 8, n % 3 == 0 ? (n % 997) * 1.25 : 0.0);
        sqlite3_bind_double(fila, 9, n % 3 != 0 ? (n % 991) * 1.5 : 0.0);
        // Every year but the last is marked closed, so only period 10 stays open.
        sqlite3_bind_int(fila, 10, anio < 2025);
        require(sqlite3_step(fila) == SQLITE_DONE, "insert movement");
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
    EjecutarSql(base, "COMMIT");
}

struct Corrida {
    double segundos = 0;
    size_t paginas = 0;
};

// Runs one whole balance on the shared Movimientos table: filter, order, layout, then the table
// put back as it was. The clock is read in the return, so restoring the table is part of the time.
Corrida Balance(TDM1 &dm, bool detallado)
{
    QElapsedTimer reloj;
    reloj.start();
    db::Table &movimientos = *dm.Movimientos;
    const PedidoDeBalance pedido{Edificio, QDate(2016, 1, 1), QDate(2025, 12, 31), 1, std::nullopt, Transporte, SaldoInicial};
    // The filter text is set and checked before filtering is switched on; a rejected filter would
    // otherwise time a different set of rows.
    require(movimientos.setFilter(FiltroDeBalance(pedido)), "balance filter");
    movimientos.setFiltered(true);
    movimientos.setIndexName(QStringLiteral("byCuenta"));
    TFormReportConta1 informe;
    informe.Opciones.titulo = QStringLiteral("Balance Consorcio 7");
    informe.DesdeBalance = true;
    informe.FormatoDetallado = detallado;
    // Only the number of pages is kept; the returned pages are released at the end of this
    // statement, still within the timed span.
    const size_t paginas = informe.Paginas(dm).size();
    // The table belongs to the data module and is used by the next run too, so the filter, its
    // text and the index are all cleared.
    movimientos.setFiltered(false);
    movimientos.setFilter(QString());
    movimientos.setIndexName(QString());
    return {reloj.nsecsElapsed() / 1e9, paginas};
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    CarpetaDeMedicion carpeta(Llenar);
    TDM1 &dm = carpeta.dm();

    db::Table &m = *dm.Movimientos;
    std::printf("ledger_rows: %d\n", m.recordCount());
    // Same request as in Balance, so the printed row count is that of the balance being timed.
    m.setFilter(FiltroDeBalance({Edificio, QDate(2016, 1, 1), QDate(2025, 12, 31), 1, std::nullopt, Transporte, SaldoInicial}));
    m.setFiltered(true);
    std::printf("balance_rows: %d\n", m.recordCount());
    m.setFiltered(false);

    // Starts at a time no run reaches, so the first run always replaces it.
    Corrida detallado{1e9, 0}, resumido{1e9, 0};
    for (int i = 0; i < Repeticiones; ++i) {
        const Corrida d = Balance(dm, true), r = Balance(dm, false);
        // Each run's times go to stderr, leaving stdout with just the name and value lines.
        std::fprintf(stderr, "detailed %.3f s (%zu pages), summary %.3f s\n", d.segundos, d.paginas, r.segundos);
        // The whole run is copied so that the page count belongs to the time printed; for the
        // summary only the seconds are kept.
        if (d.segundos < detallado.segundos)
            detallado = d;
        resumido.segundos = std::min(resumido.segundos, r.segundos);
    }
    std::printf("balance_detailed_s: %.3f\n", detallado.segundos);
    std::printf("balance_detailed_pages: %zu\n", detallado.paginas);
    std::printf("balance_summary_s: %.3f\n", resumido.segundos);
    std::printf("peak_rss_mb: %.1f\n", peakMegabytes());
    return 0;
}
