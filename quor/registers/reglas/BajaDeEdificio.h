#pragma once

#include "platform/db/storage/Error.h"

#include <memory>

namespace db { class Database; }

// Deletes building `codigo` with what belongs to it, as one transaction: the building's row, the
// current-account entries and rows of its owners (their networks' booked payments stay booked, of
// no owner: PagosSinPropietario), and its rows of accounts, periods, balances,
// ledger movements, period summaries, expense sheets, liquidation rows and sheet lines. Vouchers,
// cash rows, cash statements, receipts, cheques, supplier accounts, slip types, occupants,
// lawsuits, council members and caretakers stay. False with `error`, nothing deleted, on failure.
bool BorrarEdificio(const std::shared_ptr<db::Database> &base, int codigo, db::Error &error);
