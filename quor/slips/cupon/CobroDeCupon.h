#pragma once

#include "quor/slips/cupon/CargaDeCupon.h"

class TDM1;

// One line of the coupon's receipt.
struct LineaDeCobro {
    QString concepto;
    qint64 monto = 0;
};

// A ledger movement of the collection: money in on one rubro.
struct MovimientoDeCobro {
    int rubro = -1;
    qint64 haber = 0;
};

// A current-account entry of the collection, with the balances after it.
struct EntradaDeCobro {
    QString concepto, gastosDes;
    qint64 expensaH = 0, expensaS = 0, interesPa = 0, interesAc = 0, gastosH = 0, gastosS = 0;
};

// Everything collecting a coupon writes, in ten-thousandths; the balance row ends with saldoE,
// saldoI and saldoG.
struct CobroDeCupon {
    qint64 total = 0;
    QList<LineaDeCobro> lineas;
    QList<MovimientoDeCobro> movimientos;
    QList<EntradaDeCobro> entradas;
    qint64 saldoE = 0, saldoI = 0, saldoG = 0;
};

// The balances of the owner's account before the collection.
struct SaldosDeCobro {
    qint64 e = 0, i = 0, g = 0;
};

// What collecting the ticked `items` of `cupon` writes: the receipt's lines (each item with its
// capital, or else its interest, then the interest not itemised, the surcharge and the rounding);
// the expensas paid with the rounding (movement on EXPENSAS, "Pago de expensas"; a coupon
// without expensas books its rounding there alone, so that the ledger and the balances take the
// cash collected); the surcharge charged and paid at once; the interest with the surcharge
// (movement on PUNITORIOS, "Pago de intereses"); the particular expenses (movement on
// REINTEGROS, "Pago de gastos particulares").
CobroDeCupon PlanearCobro(const QList<ItemDeCupon> &items, const Cupon &cupon, const SaldosDeCobro &saldos,
                          const CuponCargado &cargado);

// Who and when the collection is for.
struct DestinoDeCobro {
    double propietario = 0;
    int cuenta = 0, edificio = 0;
    QDate fecha;       // the coupon's new due date
    QString detalle;   // of the ledger movements: "(RM) " + owner's name + " - " + unit
    int periodo = 0;
};

// Writes `cobro` as one operation: the receipt and its lines, the ledger movements, the
// current-account entries (each with the receipt's number, read back after its post) and the
// owner's balance row. Everything or nothing: FallaDePlanilla with the reason otherwise. Returns
// the receipt's number.
qint64 Cobrar(TDM1 &dm, const CobroDeCupon &cobro, const DestinoDeCobro &destino);
