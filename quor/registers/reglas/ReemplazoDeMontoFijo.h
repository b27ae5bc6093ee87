#pragma once

#include "platform/db/storage/Error.h"

#include <memory>

namespace db { class Database; }

// Fixed charge `gasto` (1 to 4) of every unit of every building whose amount is `anterior` becomes
// `nuevo`; both amounts are taken to four decimals (half to even) and compared at four decimals.
// One transaction: false with `error`, nothing changed, on failure.
bool ReemplazarMontoFijo(const std::shared_ptr<db::Database> &base, int gasto, double anterior, double nuevo,
                         db::Error &error);
