#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/slips/FechasCodigo.h"

#include "common/Dinero.h"

// Pago Mi Expensa: a "0" record names the building of the "1" payments after it; the file name
// carries the file date from its third character. The excess over the owner's debt is worked out
// when the list is applied, so there is no surcharge here, and no commission.
void LeerPagoMiExpensa(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    int edificio = 0;
    QDate fechaPago;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.empiezaCon("0")) {
            l.reconocer();
            edificio = EnteroODetener(linea.campo(6, 3));
        } else if (linea.empiezaCon("1")) {
            Cortar(r, linea,
                   {{&R::Propietario, 2, 3}, {&R::Periodo, 7, 6}, {&R::FechaPago, 13, 6}, {&R::Importe, 19, 10}});
            const int propietario = EnteroODetener(r.Propietario);
            fechaPago = Fecha(FechaDeAAMMDD, r.FechaPago).value_or(fechaPago);
            l.agregarPago(FechaCorta(fechaPago), edificio * 1000 + propietario, ImporteDeCentavos(r.Importe),
                          {r.Periodo.mid(4, 2) + '/' + r.Periodo.left(4), QString(), QString(), QString(), QString(),
                           QString()});
        }
    });
    l.lista.fecha = DiaMesAnio(l.nombreSinCarpeta().mid(2, 8));
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
