#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

namespace db { class Table; }

// "Facturas A Pagar": the invoices of `gastos` as the payment window shows them, with what is
// left to pay of each and in all; rows shaded from white at the start and at each column header.
// Returns the pages.
std::vector<report::Page> PaginasFacturasAPagar(db::Table &gastos, const QString &administrador);
