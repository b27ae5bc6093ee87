#pragma once

#include <QString>

#include <functional>

class TDM1;
namespace db { struct Error; }

// The codes of the reserved rubros the period summary writes its rows under.
struct RubrosDelResumen {
    int transporte = 0, totalCuenta = 0, totalEdificio = 0;
};

enum class ResultadoDelResumen { Escrito, SinMovimientos, Fallo };

// Rebuilds the summary ("Resumen.DB") of building `edificio`'s period `periodo` from its
// movements, open and closed, taken by account and rubro: a subtotal row per account and rubro
// ("Subtotal <rubro>", empty for the transports; debits, credits and their balance), a total row
// per account ("Total <account code>") and the building's total ("Total " + `nombreEdificio`),
// kept under the last account. The period's old rows go first; everything is one transaction,
// so on failure (`error` filled) the summary is as it was. With no movement nothing is touched.
// `alPaso` runs between movements.
ResultadoDelResumen ConstruirResumen(TDM1 &dm, int edificio, int periodo, const QString &nombreEdificio,
                                     const RubrosDelResumen &rubros, db::Error &error,
                                     const std::function<void()> &alPaso = {});
