#pragma once

#include "quor/accounting/periodos/ResumenDelPeriodo.h"

#include <QString>

#include <functional>
#include <optional>

// The codes of the reserved rubros the closing reads the summary and the movements by; the
// optional ones count 0 while missing.
struct RubrosDelCierre {
    RubrosDelResumen resumen;
    std::optional<int> saldoInicial, expensas, expensasAdeudadas, punitorios, otrosIngresos, reintegros;
};

struct PedidoDeCierre {
    int edificio = 0;
    int periodo = 0;          // the building's current period P
    QString descripcion;      // P's description D
    QString nuevaDescripcion; // the description of P + 1
};

// NoEnCurso: the building's current period is no longer P (it was closed or reassigned since
// the summary was built), so closing would close another period. ResumenDesactualizado: the
// period's movements no longer add up to the summary (another workstation posted, changed or
// deleted one since it was built), so the closing would close what the summary does not show.
enum class ResultadoDelCierre { Cerrado, SinPeriodo, NoEnCurso, ResumenDesactualizado, Fallo };

// Closes the building's period from its summary (built before): writes the period's cash
// statement, closes every movement of the period, dates the period's row, opens P + 1 and makes it
// the building's current period, and carries each account's non-zero total into P + 1 as a
// "TRANSPORTE" movement ("Saldo final " + D). All of it is one transaction: on failure (`error`
// filled) nothing is written. Without the period's row (SinPeriodo), when P is no longer the
// building's current period (NoEnCurso), or when the summary no longer holds what the period's
// movements hold (ResumenDesactualizado), nothing is written either: what is closed and carried
// is always what the summary shows.
// `estado` is told each step's text, for the status bar.
ResultadoDelCierre CerrarPeriodo(TDM1 &dm, const PedidoDeCierre &pedido, const RubrosDelCierre &rubros, db::Error &error,
                                 const std::function<void(const QString &)> &estado = {});
