#pragma once

#include <QByteArray>

#include <sqlite3.h>

class TDM1;

// The office both figures of bench_collections apply a collection file over: 500 buildings of 100
// owners, each owing 1,000.00 of expenses and 10.00 of interest on account 0 and 200.00 on account
// 1, and the reserved rubros the desk asks for.
constexpr int EdificiosDeLaOficina = 500;
constexpr int PropietariosPorEdificio = 100;
constexpr int PagosDeLaOficina = EdificiosDeLaOficina * PropietariosPorEdificio;

// The buildings, owners, balances and rubros, written straight into the folder's database.
void LlenarOficina(sqlite3 *base);

// The RIPSA file of a month: one long line per owner of the first `propietarios` (all of them
// unless said), paying 1,300.00 on `dia` (yyyymmdd): "RI260314.txt" is 14/03/2026's.
QByteArray ArchivoDeLaOficina(const char *dia = "20260314", int propietarios = PagosDeLaOficina);

// The next month's sheet charged to every owner, as its liquidation would: 1,000.00 of expenses
// and 10.00 of interest more on account 0, 200.00 more on account 1.
void LiquidarOtroMes(TDM1 &dm);

// The folder as an earlier version left it, which recorded the payments it booked but not the
// current-account entries each wrote.
void OlvidarEntradasDeLosPagos(TDM1 &dm);

// How long applying a month's list took, and its first two steps.
struct AplicacionDelMes {
    double segundos = 0, aplicadas = 0, planificacion = 0;
};

// The office's file of `pagos` payments of `dia` (yyyymmdd), named `nombre`, read and applied over
// the folder as it stands, as "Aceptar" applies it: what earlier runs booked read, the rows
// planned and written. Every payment is to be booked: a figure of a list found booked before
// would measure less.
AplicacionDelMes AplicarElMes(TDM1 &dm, const char *dia, const char *nombre, int pagos = PagosDeLaOficina);
