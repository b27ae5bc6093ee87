#pragma once

#include <QDate>

class TDM1;

// The day the sample folder is made on: the program's clock stands there while it is made, so
// the folder is the same each time.
inline const QDate DiaDeLaMuestra(2026, 3, 2);

// Three months of an office's work in the sample folder, done through the program's own operations
// by the office generator: building 1 with ten units, its December 2025 to February 2026 sheets
// liquidated and accepted, the owners' payments at the desk (with receipts) and through the
// network, the vouchers paid and the periods closed, so the owners owe February, some with interest.
// Beside it a demand-letter model and a voucher of March paid with a cheque dated in April, which
// waits as a deferred cheque. Throws FallaDePlanilla when an operation fails.
void TrabajarEnLaMuestra(TDM1 &dm);

