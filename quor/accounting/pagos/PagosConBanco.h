#pragma once

#include "quor/accounting/pagos/CuentasBancarias.h"

#include <QDate>
#include <QString>

class TDM1;

// Payments of the invoice the data module's `Gastos` stands on from a bank account; the record of
// payments notes what each books under the invoice and its row of the supplier's account. Each is one
// operation: all of it or nothing, FallaDePlanilla with the reason when it fails ("No se encontró
// el edificio " + code when the invoice's building is gone, ImporteNoPositivo() for an amount of 0
// or less, before anything is written).

struct PagoConCheque {
    double importe = 0;
    QDate fecha;
    QString numero;
    CuentaBancaria cuenta;
};
// A cheque dated after `hoy` waits as a deferred cheque of the invoice, with no movement yet; one
// of `hoy` or earlier books the expense and the extraction now. Either way the invoice owes the
// amount less and the supplier's account is credited with it.
void PagarConCheque(TDM1 &dm, const PagoConCheque &pago, const QDate &hoy);

struct PagoBancario {
    double importe = 0;
    QDate fecha;
    bool transferencia = false;
    QString destino; // the supplier's account or branch
    CuentaBancaria cuenta;
};
// A deposit books the expense alone, with the invoice's reference; a transfer also the extraction
// from the account. The invoice owes the amount less and the supplier's account is credited with
// it.
void PagarConDepositoOTransferencia(TDM1 &dm, const PagoBancario &pago);
