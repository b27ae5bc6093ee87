#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

namespace db { class Table; }

// "CHEQUES EN CARTERA PENDIENTES DE COBRO": the cheques of `caja` as the list window shows them,
// their total in currency and their count. Returns the pages.
std::vector<report::Page> PaginasChequesEnCartera(db::Table &caja, const QString &administrador);
