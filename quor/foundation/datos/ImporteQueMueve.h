#pragma once

#include <QString>

// An operation that moves money (a deposit, a transfer, a payment, an order, a cheque paid, a
// supplier's note or advance) moves a positive amount: 0 or less would post a movement that
// means nothing, or one on the other side. Every such operation refuses it with the same words
// before it writes anything; the dialogs that gather the amount say them as well.

// "El importe debe ser mayor que cero."
QString ImporteNoPositivo();

// Whether `importe`, counted in whole ten-thousandths as amounts are kept, is above zero.
bool EsImporteQueMueve(double importe);

// Throws FallaDePlanilla{ImporteNoPositivo()} unless EsImporteQueMueve(importe).
void ExigirImporteQueMueve(double importe);
