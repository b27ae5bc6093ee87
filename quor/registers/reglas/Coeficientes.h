#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

#include <array>

namespace db { class Table; }

// The ten expense-sheet columns of a building as the owners' coefficients use them.
struct ColumnaDeCoeficientes {
    bool enUso = false;     // the building gave the column a title
    bool montoFijo = false; // the owners' values are fixed amounts, not shares of 1
    // A column whose owners' values are shares that together make 1.
    bool proporcional() const { return enUso && !montoFijo; }
};
constexpr int CantidadDeColumnas = 10;
using ColumnasDeCoeficientes = std::array<ColumnaDeCoeficientes, CantidadDeColumnas>;

// The columns of the current row of `edificios`.
ColumnasDeCoeficientes ColumnasDelEdificio(const db::Table &edificios);

// The display format of coefficient values: cents for fixed amounts, six decimals for shares.
QString FormatoDeCoeficiente(const ColumnaDeCoeficientes &columna);

// Sums of COEF1 to COEF10 (index 0 to 9) over the owners that the object `propietarios` shows. A
// read of them that fails throws FallaDePlanilla (NoSePudoLeer): no sum is made of part of them.
std::array<double, CantidadDeColumnas> SumarCoeficientes(db::Table &propietarios);

// The number written as a general number (up to fifteen significant digits, no trailing zeros):
// how the check compares a column's sum with "1".
QString NumeroGeneral(double numero);

// The lines of the coefficient check: "Total n: <sum x 100>%\r" for every proportional column
// whose sum is not 0.
QString TextoDeSumas(const ColumnasDeCoeficientes &columnas, const std::array<double, CantidadDeColumnas> &sumas);

// Whether proportional column `columna` (1 to 10) with sum `suma` is offered to be adjusted.
bool ColumnaParaAjustar(const ColumnaDeCoeficientes &columna, double suma);

// Each owner that `propietarios` shows gets COEF<columna> divided by `suma` (an empty value stays
// empty), so the column sums to 1. One transaction: false with `error`, nothing changed, on failure.
bool AjustarCoeficiente(db::Table &propietarios, int columna, double suma, db::Error &error);

// Each owner that `propietarios` shows gets COEF<columna> = `valor`. One transaction.
bool ReplicarCoeficiente(db::Table &propietarios, int columna, double valor, db::Error &error);

// The share of each of the owners that `propietarios` shows: 1 / their number (0 with none).
// Throws FallaDePlanilla (NoSePudoLeer) when they cannot be counted.
double CoeficienteParejo(db::Table &propietarios);
