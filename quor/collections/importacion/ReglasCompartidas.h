#pragma once

#include "quor/collections/importacion/LecturaDeCobranza.h"

#include <QDate>
#include <QStringList>

#include <optional>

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

// The count and total a trailer writes, each empty when it is no number.
struct Trailer {
    std::optional<int> registros;
    std::optional<double> total;
};
Trailer LeerTrailer(const LineaDeArchivo &linea, int registros, int largoDeRegistros, int total, int largoDeTotal);

// Whether every file of the network closes with a trailer, or only some (RIPSA's long layout has
// none).
enum class Cierre { Siempre, AVeces };

// The count and total labels of the file read, and the total shown: the trailer's (-1 and -1.00
// for what is no number), or those of the payments listed when the file has none. The trailer is
// what tells that the file came whole: the clerk is told (ListaDeCobranza::avisoDelCierre) when
// it is missing where the network always writes one, when it cannot be read, and when it tells
// other figures than the payments listed.
struct CifrasDelArchivo {
    int registros = 0;
    double total = 0;
};
CifrasDelArchivo PonerCifrasDelArchivo(LecturaDeCobranza &l, const std::optional<Trailer> &trailer,
                                       Cierre cierre = Cierre::Siempre);

// A payment above the first-due amount carries the excess, with the whole days from the first
// due date to the payment: the surcharge cell and its days cell, both empty without a surcharge.
CeldasLeidas RecargoSobreElPrimero(double importe, double primerImporte, const QDate &primerVencimiento,
                                   const QDate &fechaPago);
