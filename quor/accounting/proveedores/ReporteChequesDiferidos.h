#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

namespace db { class Table; }

// "Cheques Diferidos": the cheques of `diferidos` as the window shows them, with their total and
// count; rows shaded from white at the start and at each column header. Returns the pages.
std::vector<report::Page> PaginasChequesDiferidos(db::Table &diferidos, const QString &administrador);
