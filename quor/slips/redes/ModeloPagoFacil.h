#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The Pago Fácil and RIPSA slip in one band (slip types 305, 292 and the pre-printed 306): the
// row's own amounts without the other accounts; the stored rounded subtotal when the building
// rounds; the commission on each due amount.
//
// `textos` holds by element name: QRLabelLeyenda, QRLabelLocalidad1 and QRLabelLocalidad2,
// QRLabelComision with its caption QRLabelComisionTitle, QRLabelRedondeo with QRLabelRedondeoTitle
// (empty when they must not print), QRLabelSubtotal, QRLabelTotal1 to QRLabelTotal4 and
// QRCodeBar (the digits drawn).
ModeloDeBoleta ModeloPagoFacil(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);

// The legend of the network's half by the slip type, and whether the RIPSA picture shows in
// place of the Pago Fácil one.
QString LeyendaPagoFacil(const QString &tipo);
bool LogoRipsa(const QString &tipo);
