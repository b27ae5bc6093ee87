#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"

#include "platform/report/model/Page.h"

#include <QVariant>

#include <vector>

class QWidget;
class TDM1;

// "Imprimir" of the liquidation review, for the current building and sheet and the rows of
// `Liquidacion` as the review filters them: places `Caja_Ed` on the sheet's period, then
// previews the building's own proration template when its file exists (telling the user when
// the file named is missing), else the built-in sheet, wide when the building names more than
// two columns, laid out on the proration print options.
void ImprimirProrrateo(TDM1 &dm, const OpcionesDeProrrateo &o, QWidget *padre = nullptr);

// "Imprimir control de pagos": previews the payment-control sheet of the same rows.
void ImprimirControlDePagos(TDM1 &dm, QWidget *padre = nullptr);

// The pages of the built-in sheets, the table's current row kept. Rows that could not all be read
// give no page: throws FallaDePlanilla (InformeIncompleto); the two commands above tell it.
std::vector<report::Page> PaginasDeProrrateo(TDM1 &dm, const OpcionesDeProrrateo &o);
std::vector<report::Page> PaginasDeControlDePagos(TDM1 &dm);

// The accounting period (`Periodos`) described as the current sheet is, of its building; null when
// there is none.
QVariant PeriodoDeLaHoja(TDM1 &dm);

// Places `Caja_Ed` on the cash statement of the sheet's period: the period described as the
// sheet is, else the building's last statement (leaving `Caja_Ed` filtered to the building).
void PosicionarCajaDelPeriodo(TDM1 &dm);
