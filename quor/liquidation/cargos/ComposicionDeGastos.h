#pragma once

#include <QDate>
#include <QString>

class TDM1;

// What the desk collection hands the composition of the particular expenses it collects.
struct DatosDeCobranza {
    QDate fecha;              // the collection date
    int rubroReintegros = 0;  // the rubro of an item that has none
};

// A particular-expense item settled at the desk: its ledger credit and the current-account entry
// and balance change that settled it, so that editing or deleting the credit can undo them.
struct GastoCompuesto {
    int movimiento = 0;       // NroOp of the ledger credit
    qint64 asiento = -1;      // rowid of the current-account credit
    double propietario = 0;   // the balance row it lowered
    double cuenta = 0;
    double importe = 0;       // what it settled
    QString descripcion;      // the item's description, for the collection's text
};

// Leaves `Movimientos` inserting the ledger credit of the particular-expense item `CtaCte2` stands
// on, for the owner `Propietarios` and `Saldos` stand on: building and account of the balance row,
// the building's current period, the collection date, the item's rubro (the repayments rubro when
// it has none), "RGP: " detail, the item's amount and, as `Moneda`, the number the collection's
// receipt will get. `Accounts` is filtered to the building for the account choice. Nothing is
// written. Returns the item's description.
QString AgregarMovimientoDeGasto(TDM1 &dm, const DatosDeCobranza &cobranza);

// Settles the movement being inserted or edited in `Movimientos`: posts it, appends the owner's
// current-account credit dated the collection and lowers the balance row's SALDO_G by its Haber.
// `anterior`, for a composed movement being edited, is the settlement undone first, so an item is
// never settled twice. One operation: all of it or none (FallaDePlanilla), and then the movement
// is still being edited with what was typed (a new movement whose number was taken meanwhile
// with a new one, which the failure's message tells). A Haber that is no payment (0 or less, past
// the books' range) is refused so before anything is written.
GastoCompuesto AceptarGasto(TDM1 &dm, const DatosDeCobranza &cobranza, const QString &descripcion,
                            const GastoCompuesto *anterior = nullptr);

// Deletes the composed movement `gasto`, which `Movimientos` stands on, with its current-account
// credit, and gives its amount back to the balance row. One operation (FallaDePlanilla).
void BorrarGasto(TDM1 &dm, const GastoCompuesto &gasto);
