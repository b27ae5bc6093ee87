#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "common/Dinero.h"

#include <algorithm>

// Roela: "20" payments whose code holds both due amounts and the days between the due dates; the
// file date is the ddmmaaaa that ends the file name.
void LeerROELA(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (!linea.empiezaCon("20"))
            return;
        Cortar(r, linea,
               {{&R::FechaPago, 1, 8}, {&R::Importe, 25, 7}, {&R::Edificio, 46, 4}, {&R::Propietario, 50, 4},
                {&R::PrimerImporte, 60, 7}, {&R::SegundoVencimiento, 67, 2}, {&R::SegundoImporte, 69, 7}});
        AgregarPagoRedondeado(l, ImporteDeCentavos(r.SegundoImporte));
    });
    // The name ends in ddmmaaaa and a three-letter extension.
    const QString nombre = l.nombreDeArchivo();
    const QString ddmmaaaa = nombre.mid(std::max<qsizetype>(0, nombre.size() - 12), 8);
    l.lista.fecha = ddmmaaaa.left(2) + '/' + ddmmaaaa.mid(2, 2) + '/' + ddmmaaaa.mid(4, 4);
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
