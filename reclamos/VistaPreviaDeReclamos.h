#pragma once

#include "platform/report/model/Report.h"

#include <QString>

class QWidget;
namespace report { class TemplateLoader; }

// The claims program's reports are built into it, each laid out in the template format, so
// that an office prints them from its first day.
report::Report DisenoIncorporado(const char *texto);

// Runs `reporte` and shows its preview, modal, titled `titulo`. Its exports are the program's:
// PDF under the program's producer, CSV separated by tabs. A run that had to stop is told and
// shows nothing.
void VistaPreviaModal(report::TemplateLoader &reporte, const QString &titulo, QWidget *padre);

// A claim being edited is posted before it prints; false, with the engine's message shown, when
// the post failed.
bool GuardarReclamoEditado();
