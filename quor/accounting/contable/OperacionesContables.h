#pragma once

#include "platform/db/Table.h"

#include <QDate>
#include <QString>

class TDM1;

// The supplier's running balances (SALDO = previous SALDO + HABER − DEBE, in key order) of its
// rows after the entry `nroOp`, carried on from its last row before it (0 when none). `cuenta` is
// the supplier-account table object; its filter is replaced by the supplier's rows. False, with
// `cuenta`'s error, when a row cannot be read or written.
bool RecalcularSaldosDeProveedor(db::Table &cuenta, double proveedor, double nroOp);

// Deletes the ledger movement `Movimientos` stands on. When it belongs to a voucher's payment
// (PagoDelMovimiento), the payment goes whole (BorrarPagoDeComprobante: its other movements, its
// deferred cheque, its row of the supplier's account), its voucher is unpaid again with its
// balance grown by what the payment credited, and the supplier's later balances are carried
// anew. One transaction: all of it or nothing, with `error` told; `aviso` takes what the user is
// to be told afterwards of the parts of an earlier payment that could not be found.
bool BorrarMovimientoYSuPago(TDM1 &dm, db::Error &error, QString &aviso);

// An owner's particular expense, from a ledger movement, as typed in the "Nuevo gasto particular"
// dialog.
struct GastoParticular {
    double propietario = 0;
    int cuenta = 0;
    QDate fecha;
    QString concepto;
    double importe = 0;
    int rubro = 0;
};
enum class CargaDeGasto { Cargado, SinSaldos, Fallida };
// Appends the charge to the owner's current account and raises the balance of the account, in
// one transaction (Fallida, with `error` told, writes nothing). An amount that is no charge (0 or
// less, past the books' range) is Fallida before anything is read. An owner without a balance row of
// the account has nothing to raise: SinSaldos, and nothing is written; a balance row that could
// not be read is Fallida, never SinSaldos.
CargaDeGasto CargarGastoParticular(TDM1 &dm, const GastoParticular &gasto, db::Error &error);
