#pragma once

#include <QString>

// An operation that moves money (a deposit, a transfer, a payment, an order, a cheque paid, a
// supplier's note or advance, a charge to an owner) moves a positive amount within the books'
// range: 0 or less would post a movement that means nothing, or one on the other side, and an
// amount past 999,999,999.99 is none the books keep. Every such operation refuses it with the
// same words before it writes anything; the dialogs that gather the amount refuse it in the box,
// naming it.

// "El importe debe ser mayor que cero."
QString ImporteNoPositivo();

// Why `importe` cannot be moved: ImporteNoPositivo(), or that it passes the books' largest
// amount; empty when it can.
QString RechazoDeImporte(double importe);

// The same told of the box captioned `caja` ("Monto:") where it was typed: "Monto: debe ser mayor
// que cero.", "Monto: no puede pasar de 999,999,999.99."
QString RechazoDeImporte(double importe, const QString &caja);

// Whether `importe`, counted in whole ten-thousandths as amounts are kept, is above zero and
// within the books' range.
bool EsImporteQueMueve(double importe);

// Throws FallaDePlanilla{RechazoDeImporte(importe)} unless EsImporteQueMueve(importe).
void ExigirImporteQueMueve(double importe);
