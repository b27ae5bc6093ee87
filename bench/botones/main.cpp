// A walk over 20,000 ledger movements, first to last, while a dialog attached to the ledger's data
// source through the button rule is the active window, beside the same walk with nothing attached.
// The rule follows what it depends on (editing or not, rows or none), not the row: both walks
// should cost the same. Prints "name: value" lines:
//   rows                 movements walked
//   walk_without_rule_s  seconds of the walk with no window attached (best of 5)
//   walk_with_rule_s     seconds of the walk with the dialog attached and active (best of 5)
//   ratio                the second over the first

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Movimientos = 20000;
constexpr int Repeticiones = 5;

void Llenar(sqlite3 *base)
{
    EjecutarSql(base, "BEGIN");
    sqlite3_stmt *fila = nullptr;
    require(sqlite3_prepare_v2(base,
                               "INSERT INTO Movimientos (NroOp, Periodo, Edificio, Fecha, Hora, Cuenta, Moneda, Subcuenta, "
                               "Detalle, Debe, Haber, Cerrada) VALUES (?, 1, 1, '2026-03-01', '10:00:00.000', 0, 1, 1, "
                               "'Movimiento', ?, 0, 0)",
                               -1, &fila, nullptr) == SQLITE_OK,
            "prepare movements");
    for (int n = 1; n <= Movimientos; ++n) {
        sqlite3_bind_int(fila, 1, n);
        sqlite3_bind_double(fila, 2, n * 1.25);
        require(sqlite3_step(fila) == SQLITE_DONE, "insert movement");
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
    EjecutarSql(base, "COMMIT");
}

// Best of the runs of a walk from the first movement to past the last.
double Recorrer(db::Table &movimientos)
{
    double mejor = 1e9;
    for (int i = 0; i < Repeticiones; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        for (movimientos.first(); !movimientos.eof(); movimientos.next()) {
        }
        mejor = std::min(mejor, reloj.nsecsElapsed() / 1e9);
    }
    return mejor;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    CarpetaDeMedicion carpeta(Llenar);
    TDM1 &dm = carpeta.dm();
    db::Table &movimientos = *dm.Movimientos;
    std::printf("rows: %d\n", movimientos.recordCount());

    const double sinRegla = Recorrer(movimientos);

    QDialog dialogo;
    auto *botones = new QVBoxLayout(&dialogo);
    for (const char *nombre : {"BtnAceptar", "BtnCancelar", "BtnEditar", "BtnBorrar", "BtnImprimir", "BtnExportar"}) {
        auto *boton = new QPushButton(QString::fromLatin1(nombre), &dialogo);
        boton->setObjectName(QString::fromLatin1(nombre));
        botones->addWidget(boton);
    }
    dialogo.show();
    dialogo.activateWindow();
    QElapsedTimer espera;
    espera.start();
    while (QApplication::activeWindow() != &dialogo && espera.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    require(QApplication::activeWindow() == &dialogo, "the dialog active");
    dm.Botones->adjuntar(dm.DSMovimientos, &dialogo);
    // The rule ran: nothing is being edited, so "Aceptar" is off.
    require(!dialogo.findChild<QPushButton *>(QStringLiteral("BtnAceptar"))->isEnabled(), "the rule applied");
    const double conRegla = Recorrer(movimientos);
    dm.Botones->soltar(dm.DSMovimientos, &dialogo);

    std::printf("walk_without_rule_s: %.4f\n", sinRegla);
    std::printf("walk_with_rule_s: %.4f\n", conRegla);
    std::printf("ratio: %.2f\n", conRegla / sinRegla);
    return 0;
}
