#pragma once

#include <QDate>
#include <QString>

class TDM1;

// The writes of the supplier-account window on `dm.CtaProveedores`, which stands filtered to the
// supplier on the row the user chose. Each is one operation: all of it or nothing, FallaDePlanilla
// with the reason when it fails. Afterwards the account is filtered to the supplier again.

// The account filtered to `proveedor`, in key order.
void FiltrarCuentaDeProveedor(TDM1 &dm, double proveedor);

// The balances from the current row to the end carried on from the row before it (a first row
// starts from its own HABER − DEBE); the rows before it are left as they are.
void CalcularSaldos(TDM1 &dm);

// Whether the supplier's first row is an opening balance.
bool TieneSaldoInicial(TDM1 &dm);
// The opening balance `monto` (its sign tells the side) as the supplier's row -1, then every
// balance carried anew from it.
void IngresarSaldoInicial(TDM1 &dm, double proveedor, const QDate &fecha, const QString &concepto, double monto);

struct MovimientoDeProveedor {
    int edificio = 0;
    QDate fecha;
    QString detalle;
    double importe = 0;
};
// A debit or credit note: a row of the account alone, no ledger movement.
void IngresarNota(TDM1 &dm, double proveedor, const MovimientoDeProveedor &nota, bool credito);
// An advance: a ledger movement out of the building's `cuenta` under `rubro` ("<proveedor>: <detalle>"),
// and the account credited with it, linked to that movement.
void IngresarAnticipo(TDM1 &dm, double proveedor, const QString &nombre, const MovimientoDeProveedor &anticipo,
                      int cuenta, int rubro);

// Why the current row cannot be modified (empty when it can), and whether that is told as an
// information box rather than a plain message.
struct Negativa {
    QString texto;
    bool informacion = false;
};
Negativa NegativaAModificar(TDM1 &dm);
// The current row (and the ledger movement it names) takes the new date, building, concept and
// amount, on the side it had; the balances are carried anew from it. An amount of 0 or less is
// refused (ImporteNoPositivo()) before anything is written: it would move the row to the other side.
void ModificarFila(TDM1 &dm, const MovimientoDeProveedor &nuevo);

// What deleting the current row would do, as told before doing it.
struct PlanDeBorrado {
    enum class Accion { Nada, Fila, Anticipo, Comprobante, ComprobanteYPagos, Pago };
    Accion accion = Accion::Nada;
    QString pregunta; // asked before (empty: none beyond the first confirmation)
    QString negativa; // the refusal, told instead of doing anything
};
PlanDeBorrado PlanearBorrado(TDM1 &dm);
// Carries out `plan`, then the balances anew from the row that became current. A payment goes
// with everything it wrote (BorrarPagoDeComprobante), an invoice with everything its payments
// wrote (BorrarComprobante). Returns what the user is to be told afterwards of the parts of
// earlier payments that could not be found (empty: none).
QString Borrar(TDM1 &dm, const PlanDeBorrado &plan);
