#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The network slips printed with the balance sub-detail: the slip total with the other
// accounts, rounded up to whole pesos when the building rounds, the collection commission on each
// due amount and the network's code.
enum class RedConSaldos {
    PF2,      // Pago Fácil or RIPSA, Legal
    PF2Dravo, // the same figures, A4
    PF3,      // pre-printed RIPSA stationery, compound commission
    PF5,      // pre-printed, plain commission
    RP2,      // Rapipago, Legal
    Ripsa2,   // pre-printed RIPSA, A4: legal units, coefficients, particular-expense detail
};

// Besides the fields of ModeloDeBoleta, `textos` holds by element name: QRLabelTotal (and in
// `columnaTotal` its column), QRLabelTotal2do, QRLabelSubTotal, QRLabelComision, QRLabel71,
// QRLabelSubtotal2, QRLabelComision2, QRLabelTotal1 to QRLabelTotal4, QRLabelRedondeoTitle,
// QRLabelRedondeo, LabelMonto1, QRCodeBar (the digits drawn), QRLabelCPLoca and, for Ripsa2,
// QRLabelUnidadEnJuicio, QRLabelCoeficientes and QRLabelDetallesDeGastos. A text that must not print is empty.
ModeloDeBoleta ModeloRedConSaldos(RedConSaldos red, const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);
