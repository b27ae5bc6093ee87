#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"

#include "platform/report/model/Page.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;
class TDM1;
namespace report { class TemplateLoader; }

// Binds a loaded proration template to the current sheet: its "Caja_Ed" (when it has one) on
// the building's statement of the current `Periodos` row, its "CtaEdificio" on the sheet and
// its "Liquidacion" filtered as the data module's is. False when it lacks one of "Edificios",
// "Propietarios", "CtaEdificio" and "Liquidacion".
bool EnlazarPlantillaDeProrrateo(report::TemplateLoader &plantilla, TDM1 &dm);

// The pages of the proration template `ruta`, its detail band ("Detailband") dressed with the
// options; the error is shown and nothing returned when the file cannot be read or lacks its
// tables.
std::optional<std::vector<report::Page>> PaginasDePlantilla(TDM1 &dm, const QString &ruta, const OpcionesDeProrrateo &o);

// The same, previewed modally.
void ImprimirPlantillaDeProrrateo(TDM1 &dm, const QString &ruta, const OpcionesDeProrrateo &o, QWidget *padre);
