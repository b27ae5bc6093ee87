#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

// RIPSA: payments in a long layout (147 characters) and a short one (first character "5"); a
// trailer ("9"), which the long layout's files do without, gives the count and total. The file is
// dated by its name ("RI" + aammdd) until a trailer dates it.
void LeerRIPSA(LecturaDeCobranza &l)
{
    PagoFacilReg &r = l.LineaCobro;
    l.lista.fecha = DiaMesAnio(QStringLiteral("20") + l.nombreSinCarpeta().mid(2, 6));
    std::optional<Trailer> trailer;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        r.Edificio.clear();
        const bool larga = linea.largo() == 147;
        if (larga) {
            r.Edificio = linea.campo(14, 4);
            r.Propietario = linea.campo(18, 3);
            r.FechaPago = linea.campo(67, 8);
            r.Importe = linea.campo(75, 7);
            r.Terminal.clear();
            r.Hora.clear();
        } else if (linea.empiezaCon("9")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(2, 8));
            trailer = LeerTrailer(linea, 10, 7, 23, 6);
        } else if (linea.empiezaCon("5")) {
            r.Edificio = linea.campo(15, 4);
            r.Propietario = linea.campo(19, 4);
            r.Importe = linea.campo(23, 10);
            r.Terminal = linea.campo(33, 3);
            r.FechaPago = linea.campo(39, 8);
            r.Hora = linea.campo(47, 4);
        }
        if (r.Edificio.isEmpty())
            return;
        const double importe = ImportePlanoDeCentavos(r.Importe);
        const double comision = l.comision(importe);
        l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe,
                      {r.Terminal, r.Hora.left(2) + QLatin1Char(':') + r.Hora.right(2), ComisionListada(comision)});
    });
    l.ponerComisionYNeto(PonerCifrasDelArchivo(l, trailer, Cierre::AVeces).total);
}
