#pragma once

#include "quor/foundation/datos/RegistroDePagos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

class TDM1;
namespace db { class Table; }

// The writes every supplier payment is made of, inside the caller's transaction; each throws
// FallaDePlanilla when a table refuses it.

// "F. Nro.123": the invoice `g` stands on as payment texts name it.
QString ComprobanteDePago(const db::Table &g);

// The current accounting period of building `edificio`; "No se encontró el edificio " + code when
// it is gone.
QVariant PeriodoDelEdificio(TDM1 &dm, const QVariant &edificio);

struct MovimientoDePago {
    QDate fecha;
    QVariant periodo, edificio, cuenta, subcuenta, ref;
    double debe = 0, haber = 0;
    QString detalle;
};
// A ledger movement; returns its NroOp.
QVariant AsentarMovimiento(TDM1 &dm, const MovimientoDePago &m);

struct PagoEnCuenta {
    QVariant edificio, proveedor;
    QDate fecha;
    QString concepto;
    double haber = 0;
    QVariant cod, contable, diferido, op;
};
// The supplier's current account credited with a payment: its balance is the supplier's last one
// plus the payment (nothing when under a cent either way). Returns the row written.
FilaDePago AnotarPagoAProveedor(TDM1 &dm, const PagoEnCuenta &p);
// The record of payments notes that the payment on row `fila` of voucher `gasto` booked
// `movimientos` (none: it booked nothing yet, as a deferred cheque before its date).
void AnotarEnElRegistro(TDM1 &dm, const QVariant &gasto, const FilaDePago &fila, const QVariantList &movimientos = {});

struct ChequeDiferido {
    QDate fecha, fechaCheque;
    QVariant edificio, cuenta, subcuenta, gasto, op;
    double importe = 0;
    QString concepto, numero, banco;
};
// A pending row of the deferred cheques; returns its NroOp.
QVariant RegistrarDiferido(TDM1 &dm, const ChequeDiferido &c);
