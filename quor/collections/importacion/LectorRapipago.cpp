#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"

#include "common/Dinero.h"

namespace {

// Layout A (73 characters): the paid code with the first-due amount, its due date, the
// surcharge and the days to the second due date; a line of 69 characters between its blanks
// has them two positions later than the others.
void PagoA(LecturaDeCobranza &l, const LineaDeArchivo &linea)
{
    PagoFacilReg &r = l.LineaCobro;
    r.FechaPago = linea.campo(1, 8);
    r.Importe = linea.campo(9, 15);
    const int d = linea.texto().trimmed().size() == 69 ? 0 : -2;
    r.Edificio = linea.campo(29 + d, 4);
    r.Propietario = linea.campo(33 + d, 4);
    r.PrimerImporte = linea.campo(48 + d, 8);
    r.PrimerVencimiento = linea.campo(56 + d, 5);
    r.SegundoImporte = linea.campo(61 + d, 6);
    r.SegundoVencimiento = linea.campo(67 + d, 2);
    const double importe = ImportePlanoDeCentavos(r.Importe);
    const double primero = ImporteDeCentavos(r.PrimerImporte);
    LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
    l.SegundoVencimiento = l.PrimerVencimiento.addDays(Entero(r.SegundoVencimiento).value_or(0));
    const CeldasLeidas recargo = RecargoAlSegundoVencimiento(importe, primero, primero + ImporteDeCentavos(r.SegundoImporte),
                                                            l.PrimerVencimiento, l.SegundoVencimiento);
    const double comision = l.comision(importe);
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe, recargo + CeldasLeidas{ComisionListada(comision)});
}

// Layouts B and C: the owner, the amount and the date paid only.
void PagoSinCodigo(LecturaDeCobranza &l)
{
    const PagoFacilReg &r = l.LineaCobro;
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), ImporteDeCentavos(r.Importe));
}

} // namespace

// Rapipago: three layouts, which a file may mix, told apart line by line. Every payment counts;
// the file date is that of the last header or layout-B line.
void LeerRapipago(LecturaDeCobranza &l)
{
    PagoFacilReg &r = l.LineaCobro;
    // Layout B's files are named ...aaaammdd.ext.
    const QString &nombre = l.nombreDeArchivo();
    const qsizetype n = nombre.size();
    const QString fechaDelNombre = nombre.mid(n - 6, 2) + QLatin1Char('/') + nombre.mid(n - 8, 2) + QLatin1Char('/') + nombre.mid(n - 12, 4);
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.largo() == 73 && linea.empiezaCon("00000000")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(29, 8));
        } else if (linea.largo() == 73 && linea.empiezaCon("20")) {
            PagoA(l, linea);
        } else if (linea.largo() > 3 && linea.empiezaCon("306")) {
            r.Edificio = linea.campo(26, 4);
            r.Propietario = linea.campo(30, 4);
            r.Importe = linea.campo(45, 8);
            r.FechaPago = linea.campo(linea.largo() - 7, 8);
            l.lista.fecha = fechaDelNombre;
            PagoSinCodigo(l);
        } else if (linea.empiezaCon("H")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(19, 8));
        } else if (linea.empiezaCon("D")) {
            r.FechaPago = linea.campo(24, 8);
            r.Edificio = linea.campo(32, 4);
            r.Propietario = linea.campo(36, 4);
            r.Importe = linea.campo(101, 10);
            PagoSinCodigo(l);
        }
    });
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
