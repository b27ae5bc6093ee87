#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"

#include "platform/report/model/Band.h"

// The page header of both proration sheets, `ancho` pixels wide: the letterhead, the date, the
// building with its tax and union numbers, the sheet and its period, and either "Unidades
// morosas" (only debtors are printed) or the due date.
report::Band CabeceraDeProrrateo(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, double ancho);

// The title over the amount to pay: "Depositar" with a deposit column, "A pagar" when the
// building rounds, none otherwise.
QString TituloDeUltimaColumna(const DatosDeProrrateo &d);
