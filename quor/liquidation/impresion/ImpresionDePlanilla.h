#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <functional>
#include <vector>

class TDM1;
class TFormReportGastos;

// Prorated columns of the building `Edificios` stands on: those named and not of fixed amounts.
int ColumnasProrrateadas(const TDM1 &dm);

// Places the first `columnas` amount columns of the report on its band, `AnchoDeBanda()` wide:
// the percentage column at 60 units from the right edge when `porcentajes` (else just past it),
// the amounts ending there 73 units apart, the others off the band, and the line's text before
// them.
void DisponerColumnas(TFormReportGastos &reporte, int columnas, bool porcentajes);

// Shows laid-out pages, with the report's title: the preview, or what a test puts in its place.
using Mostrar = std::function<void(std::vector<report::Page>, const QString &)>;

// "Imprimir" of the sheet window: the current sheet (`CtaEdificio`, of the building `Edificios`
// stands on) with the cash statement of its period. Through the building's own template
// (`PLANILLA_G`) when its file exists, else through the built-in report laid out for the
// building's columns and the print options. A building without prorated columns prints nothing,
// nor does a sheet whose rows could not all be read (told instead).
// Messages go through the program's message boxes.
void ImprimirPlanilla(TDM1 &dm, const Mostrar &mostrar);
