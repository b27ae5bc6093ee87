#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The Pago Fácil slip in one band with the other accounts as lines of a memo (slip type 295):
// the rate of the second due date counts one and a half times, a unit under legal action owes the
// same at both dates, and when the building rounds, the code carries the rounded amounts as they
// are printed.
//
// `textos` holds by element name: QRMemoDetalle and QRMemoMontos (lines joined by "\n"),
// QRLabelTotal0 to QRLabelTotal6 and QRCodeBar (the digits drawn).
ModeloDeBoleta ModeloPF4(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);
