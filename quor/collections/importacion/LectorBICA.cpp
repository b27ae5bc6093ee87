#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "common/Dinero.h"

// BICA: a "11111111" header with the file date, and "20" payments whose code holds the first-due
// amount, the surcharge and the days from the first to the second due date.
void LeerBICA(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.empiezaCon("11111111")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(29, 8));
            return;
        }
        if (!linea.empiezaCon("20"))
            return;
        Cortar(r, linea,
               {{&R::FechaPago, 1, 8}, {&R::Importe, 9, 15}, {&R::Edificio, 27, 4}, {&R::Propietario, 31, 4},
                {&R::PrimerImporte, 46, 8}, {&R::SegundoImporte, 59, 6}, {&R::SegundoVencimiento, 65, 2}});
        // The code holds the surcharge, not the second-due amount.
        AgregarPagoRedondeado(l, ImporteDeCentavos(r.PrimerImporte) + ImporteDeCentavos(r.SegundoImporte));
    });
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
