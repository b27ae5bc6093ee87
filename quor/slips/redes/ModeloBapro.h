#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The BAPRO slips: the slip total with the other accounts, a second amount surcharged on the
// whole total, and the BAPRO code with its check digit, drawn as Code 128. No commission.
enum class SlipBapro {
    Bapro,    // owners, Legal (610)
    Bapro3,   // operators, A4 (611)
    Bapro2,   // owners, Legal, with a second code for the month's expense alone (612)
    Bapro4,   // tenants, A4 (613): code and words only for a total above 0
};

// Besides the fields of ModeloDeBoleta (`codigo` holds the digits with the check digit),
// `textos` holds by element name: QRLabelTotal, QRLabelTotal2, QRLabelImporte1, QRLabelImporte2,
// QRLabelRedondeoTitle and QRLabelRedondeo, LabelMonto1, QRLabelCodeBarNro and QRLabelCodeBar;
// for Bapro2 also the month's expense block: QRLabelImporte3, QRLabelImporte4,
// QRLabelCodeBarNro2, QRLabelCodeBar2 and its captions QRLabelSoloExpensa and QRLabelSoloImportes,
// all empty when that block is hidden; for Bapro3 the particular-expense detail
// QRLabelDetallesDeGastos. A text that must not print is empty.
//
// Every slip but the tenants' carries its code, whatever its total: an amount below 0 is coded
// as 0. The tenants' slip carries one only for a total above 0.
ModeloDeBoleta ModeloBapro(SlipBapro tipo, const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);

// Whether the Bapro2 slip shows the block of the month's expense alone.
bool MuestraSoloExpensa(const ModeloDeBoleta &boleta);
