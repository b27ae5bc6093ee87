#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The detailed statement (slip type 289): one line per expense column with the owner's share,
// the other accounts and the previous balance, interest and charges, one due date and the
// receipt number; no code. Only the other accounts' totals and the row's subtotal make the
// amount: the column lines and the three lines after them are shown without being summed.
//
// `textos` holds by element name: QRMemoDetalles, QRMemoImportes and QRMemoCreditos (the list),
// QRLabelTotal, QRLabelTotal2, LabelMonto1 and QRLabelReciboNro1 to QRLabelReciboNro4.
ModeloDeBoleta ModeloDetalladas(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);
