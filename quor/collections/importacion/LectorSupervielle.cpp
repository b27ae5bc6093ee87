#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "quor/slips/FechasCodigo.h"

#include "common/Dinero.h"

// Supervielle: every line over 65 characters is a payment; the file name carries the file date
// from its seventh character. What exceeds the first-due amount is surcharge. No commission.
void LeerSupervielle(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    QDate fechaPago;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.largo() <= 65)
            return;
        Cortar(r, linea,
               {{&R::PrimerImporte, 5, 8}, {&R::PrimerVencimiento, 13, 5}, {&R::Edificio, 18, 4},
                {&R::Propietario, 22, 4}, {&R::FechaPago, 51, 8}, {&R::Importe, 59, 8}});
        const double importe = ImporteDeCentavos(r.Importe);
        fechaPago = Fecha(FechaDeDDMMAAAA, r.FechaPago).value_or(fechaPago);
        LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
        l.agregarPago(r.FechaPago.left(2) + '/' + r.FechaPago.mid(2, 2) + '/' + r.FechaPago.mid(4, 4),
                      l.codigoDePropietario(), importe,
                      RecargoSobreElPrimero(importe, ImporteDeCentavos(r.PrimerImporte), l.PrimerVencimiento, fechaPago) +
                          CeldasLeidas{QString(), QString(), QString(), QString()});
    });
    l.lista.fecha = DiaMesAnio(l.nombreSinCarpeta().mid(6, 8));
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
