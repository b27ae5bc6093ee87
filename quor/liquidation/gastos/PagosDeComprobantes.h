#pragma once

#include "platform/sys/Clock.h"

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
// rubro, and the supplier's account is credited with it, linked to that movement. A payment that
// is not above 0, and a voucher whose building is gone ("No se encontró el edificio " + code),
// are refused.
void PagarComprobante(TDM1 &dm, double pago, const QDate &fecha, const QDate &fechaPago = sys::Clock::today());

// The voucher `g` stands on, in edit, owes `pago` less (a remainder below a cent is nothing, and a
// voucher with nothing left is paid) and was last paid on `fecha`; true when it is paid now. The
// caller posts it.
bool DescontarPago(db::Table &g, double pago, const QDate &fecha);

// How a read that failed names the current voucher's rows in the supplier's account.
QString LosMovimientosDelComprobante();
// The ledger movement `contable` a payment row names, made current: false when the row names none
// or it is gone; a read that fails throws FallaDePlanilla.
bool MovimientoDelPago(TDM1 &dm, double contable);

// Deletes the voucher with its supplier-account rows and the ledger movements of its payments,
// which are found through those rows; no other movement is touched, whatever its reference holds.
void BorrarComprobante(TDM1 &dm);

// Changes the amount of a paid voucher to `nuevo`: its debit in the supplier's account (whose
// balance moves by the difference), the payment that follows it there and that payment's ledger
// movement. An amount that is no payment (0 or less, past the books' range) is refused
// (FallaDePlanilla) before anything is written.
void ModificarImporteComprobante(TDM1 &dm, double nuevo);

// The state commands: they change the voucher alone, never the ledger nor the supplier's account.
// Paid leaves nothing to pay; unpaid owes the whole amount again.
void MarcarLiquidado(TDM1 &dm, bool liquidado);
void MarcarPagado(TDM1 &dm, bool pagado);
