#pragma once

#include <QDate>

#include <optional>

// How the late-payment interest is worked out, by its place in the dialogs' "Tipo de cálculo:".
enum TipoDeInteres { InteresProporcional = 0, InteresFijo, MontoFijo };

// Whole days from the first due date `vence` to `calculo`, within 0..9999. 0 without a due date:
// an account never liquidated owes no late-payment interest.
int DiasDeAtraso(const QDate &vence, const QDate &calculo);

// A late-payment interest worked out: the rate in percent and the interest on the capital.
struct Punitorio {
    double tasa = 0;
    double importe = 0;
};

// "Interes proporcional": the rate is `dias` × the building's monthly `intxexp` / `periodo` days
// (nothing with a period of 0), unrounded; "Interés fijo": the rate typed, `tasaTipeada`. The
// interest is `capital` × rate / 100 rounded to cents. Nothing for "Monto fijo", whose amount is
// typed.
std::optional<Punitorio> CalcularPunitorio(int tipo, int dias, double intxexp, int periodo, double tasaTipeada,
                                           double capital);
