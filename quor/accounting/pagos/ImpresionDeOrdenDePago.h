#pragma once

class QWidget;

// Prints payment order `id` through "Reportes/OrdenDePago.QR2" in the program folder: the
// template's "OPago" narrowed to the order, and the label "LetrasLabel" of its band "BAND7"
// saying the order's total in words. A missing template is told and nothing prints; a template
// without "OPago" is told and prints as it is.
void ImprimirOrdenDePago(int id, QWidget *padre);
