#pragma once

#include "quor/collections/importacion/LecturaDeCobranza.h"

#include <QDate>
#include <QStringList>

#include <vector>

// What several readers of the collection files share beyond the common rules of every reader.

// A field of a record: where the line keeps it and the piece of LineaCobro it goes into, as the
// networks' layouts list them.
struct CampoDeRegistro {
    QString PagoFacilReg::*pieza;
    int posicion, largo;
};

// Cuts each field from `linea` into its piece of `r`.
void Cortar(PagoFacilReg &r, const LineaDeArchivo &linea, const std::vector<CampoDeRegistro> &campos);

// Lists the payment of a record whose fields are already in LineaCobro: the paid code (owner, both
// due amounts in cents and both due dates as aaddd), the payment date (aaaammdd) and the amount
// (cents, read as a plain number), without commission, with its surcharge when it is the
// second-due amount.
void AgregarPagoDelCodigo(LecturaDeCobranza &l);

// Lists the payment of a record whose fields are in LineaCobro, for the networks whose
// second-due amount comes rounded: the amount (cents read as a plain number) with the commission
// by slip type, and a surcharge when it is less than a cent off `segundoImporte`, with the days
// to the second due date that SegundoVencimiento holds.
void AgregarPagoRedondeado(LecturaDeCobranza &l, double segundoImporte);

// A trailer's count and total; -1 and -1.00 for what is not a number. A file without a trailer
// tells 0 and 0.00.
struct Trailer {
    int registros = 0;
    double total = 0;
};
Trailer LeerTrailer(const LineaDeArchivo &linea, int registros, int largoDeRegistros, int total, int largoDeTotal);

// A payment above the first-due amount carries the excess, with the whole days from the first
// due date to the payment: the surcharge cell and its days cell, both empty without a surcharge.
QStringList RecargoSobreElPrimero(double importe, double primerImporte, const QDate &primerVencimiento,
                                  const QDate &fechaPago);
