#pragma once

#include <QString>

#include <optional>

class QWidget;
class TDM1;

struct PeriodoDelEstado {
    int numero = 0;
    QString descripcion;
};

// "Imprimir" of the cash statement: the template building `edificio` names for its statement,
// previewed with its table "Caja_Ed" on the statement of `periodo` and its table "CtaEdificio" on
// the period's ordinary expense sheet (without a period, as the template filters them). A
// building without a template, a template file that is not there or cannot be read, and a
// template without one of the two tables are told; the last still previews.
void ImprimirEstadoDeCaja(TDM1 &dm, int edificio, const std::optional<PeriodoDelEstado> &periodo, QWidget *padre);
