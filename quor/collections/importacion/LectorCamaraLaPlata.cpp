/*
 * Reads the file in one pass, turning each payment line into an entry of the list with its
 * surcharge and commission, and holds the trailer back until the end, when the list's figures are
 * set.
 */
#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "quor/slips/FechasCodigo.h"

// Cámara de La Plata, whose layout Banco Macro sends too: a "0" header as the first line, "20"
// payments and a "9" trailer, all of at least 34 characters; what exceeds the first-due amount
// is surcharge.
void LeerCamaraLaPlata(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    std::optional<Trailer> trailer;
    // Kept outside the loop so that a payment whose date cannot be read takes the date of the
    // payment before it.
    QDate fechaPago;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.largo() < 34)
            return;
        // A "0" line further down matches no branch and is not marked as recognised.
        if (linea.numero() == 1 && linea.empiezaCon("0")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(29, 8));
        } else if (linea.empiezaCon("9")) {
            l.reconocer();
            trailer = LeerTrailer(linea, 11, 6, 25, 10);
        } else if (linea.empiezaCon("20")) {
            // The "20" that marks a payment is the start of its own date, aaaammdd, so the first
            // field begins at character 1.
            Cortar(r, linea,
                   {{&R::FechaPago, 1, 8}, {&R::Importe, 9, 15}, {&R::Edificio, 29, 4}, {&R::Propietario, 33, 4},
                    {&R::PrimerImporte, 48, 8}, {&R::PrimerVencimiento, 56, 5}});
            const double importe = ImporteDeCentavos(r.Importe);
            const double comision = l.comision(importe);
            fechaPago = Fecha(FechaDeAAAAMMDD, r.FechaPago).value_or(fechaPago);
            LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
            l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe,
                          RecargoSobreElPrimero(importe, ImporteDeCentavos(r.PrimerImporte), l.PrimerVencimiento,
                                                fechaPago) +
                              CeldasLeidas{ComisionListada(comision)});
        }
    });
    l.ponerComisionYNeto(PonerCifrasDelArchivo(l, trailer).total);
}
