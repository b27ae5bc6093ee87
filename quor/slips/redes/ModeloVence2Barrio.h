#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The statement with two due dates and the other accounts row by row (slip type 201): no code;
// the receipt number three times.
//
// `textos` holds by element name: QRLabel21 (the first caption: the sheet's name), QRLabelTotal,
// QRLabelTotal1 to QRLabelTotal3, LabelMonto1, QRLabelRedondeoTitle and QRLabelRedondeo,
// QRLabelPeriodo to QRLabelPeriodo3, QRLabelRecibo1 to QRLabelRecibo3 and the other-accounts
// titles QRLabelTitle1 to QRLabelTitle4.
ModeloDeBoleta ModeloVence2Barrio(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);
