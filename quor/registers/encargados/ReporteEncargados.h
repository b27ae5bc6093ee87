#pragma once

#include "platform/report/model/Page.h"

#include <vector>

class QWidget;
class TDM1;

// "LISTADO DE ENCARGADOS" (TFormReporteEncargados): every caretaker with building, task and pay,
// under the administrator's letterhead, landscape. The task column shows the task's name, or its
// bare number when no task has that code. Throws FallaDePlanilla when the caretakers cannot all
// be read.
std::vector<report::Page> PaginasEncargados(TDM1 &dm);

// Previews the list, or tells why it could not be laid out whole.
void ImprimirEncargados(TDM1 &dm, QWidget *padre);
