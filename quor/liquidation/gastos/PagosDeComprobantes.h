#pragma once

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/RegistroDePagos.h"

#include <QDate>
#include <QString>

class TDM1;
namespace db { class Table; }

// Operations on the current voucher of `dm.Gastos` (in browse). Each is one operation: all of it
// or nothing, FallaDePlanilla with the reason when it fails; the supplier account and the ledger
// are left unfiltered in their primary order.

// Pays `pago` of the voucher on `fecha`: its balance falls by the payment (a remainder below a
// cent is nothing, and a voucher with nothing left is paid) and its payment date becomes
// `fechaPago`, a ledger movement takes the payment out of the voucher's building, account and
// rubro, and the supplier's account is credited with it, linked to that movement (the record of
// payments notes the movement under the voucher and that row). A payment that
// is not above 0, and a voucher whose building is gone ("No se encontró el edificio " + code),
// are refused.
void PagarComprobante(TDM1 &dm, double pago, const QDate &fecha, const QDate &fechaPago = sys::Clock::today());

// The voucher `g` stands on, in edit, owes `pago` less (a remainder below a cent is nothing, and a
// voucher with nothing left is paid) and was last paid on `fecha`; true when it is paid now. The
// caller posts it.
bool DescontarPago(db::Table &g, double pago, const QDate &fecha);

// How a read that failed names the current voucher's rows in the supplier's account.
QString LosMovimientosDelComprobante();

// Deletes the voucher with its supplier-account rows and everything its payments wrote (their
// movements, deferred cheques and rows of the supplier's account: those the record of payments
// notes and, for a payment booked before the record, those its row names); no other movement is
// touched, whatever its reference holds. Refused, with nothing deleted: a voucher in an accepted
// liquidation (as stored now), one whose payment also paid other vouchers (a payment order's
// cheque or transfer), and one whose payment was booked in a closed period (the ledger's rule
// names the period). Returns what the user is to be told afterwards of the parts of earlier
// payments it could not find (empty: none).
QString BorrarComprobante(TDM1 &dm);

// Deletes the payment of voucher `gasto` whose supplier-account row is `fila` and everything it
// wrote, as BorrarComprobante does for each; the voucher owes what the row credited more and is
// unpaid again. Inside the caller's operation, whose table objects keep their filters and orders;
// returns what the user is to be told afterwards, as above.
QString BorrarPagoDeComprobante(TDM1 &dm, qint64 gasto, const FilaDePago &fila);

// Changes the amount of a paid voucher to `nuevo`: its debit in the supplier's account (whose
// balance moves by the difference), and the payment that follows it there with all it wrote
// (the expense, the extraction, the cheque still waiting). An amount that is no payment (0 or
// less, past the books' range) is refused (FallaDePlanilla) before anything is written; refused,
// with nothing changed, as a deletion is, and when an earlier version's payment cannot be found
// whole.
void ModificarImporteComprobante(TDM1 &dm, double nuevo);

// The state commands: they change the voucher alone, never the ledger nor the supplier's account.
// Paid leaves nothing to pay; unpaid owes the whole amount again.
void MarcarLiquidado(TDM1 &dm, bool liquidado);
void MarcarPagado(TDM1 &dm, bool pagado);
