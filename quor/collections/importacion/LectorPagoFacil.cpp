#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

// Pago Fácil: a transaction record brings the amount and date paid, the bar-code record after
// it the paid code and makes the payment; a trailer gives the file's date, count and total. The
// records come in two widths, told apart by their first character and length. Two payments of
// one slip at two counters share the bar-code record: the transaction record tells them apart,
// so the payment's record is both.
void LeerPagoFacil(LecturaDeCobranza &l)
{
    PagoFacilReg &r = l.LineaCobro;
    QString transaccion;
    int lineaDeTransaccion = 0;
    std::optional<Trailer> trailer;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        const bool ancha = linea.largo() == 128, angosta = linea.largo() == 89;
        if (linea.empiezaCon("9")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(2, 8));
            trailer = LeerTrailer(linea, 16, 7, 23, 12);
        } else if ((ancha && linea.empiezaCon("5")) || (angosta && linea.empiezaCon("6"))) {
            r.Importe = linea.campo(ancha ? 49 : 47, 10);
            r.FechaPago = linea.campo(ancha ? 65 : 63, 8);
            transaccion = linea.texto();
            lineaDeTransaccion = linea.numero();
        } else if ((ancha && linea.empiezaCon("6")) || (angosta && linea.empiezaCon("7"))) {
            r.Edificio = linea.campo(9, 4);
            r.Propietario = linea.campo(13, 4);
            r.PrimerImporte = linea.campo(17, 8);
            r.PrimerVencimiento = linea.campo(25, 5);
            r.SegundoImporte = linea.campo(30, 8);
            r.SegundoVencimiento = linea.campo(38, 5);
            const double importe = ImporteDeCentavos(r.Importe);
            LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
            LeerVencimiento(l.SegundoVencimiento, r.SegundoVencimiento);
            const CeldasLeidas recargo =
                RecargoAlSegundoVencimiento(importe, ImporteDeCentavos(r.PrimerImporte), ImporteDeCentavos(r.SegundoImporte),
                                            l.PrimerVencimiento, l.SegundoVencimiento);
            const double comision = l.comision(importe);
            // A transaction record is read when its bar-code record makes a payment of it.
            l.reconocer(lineaDeTransaccion);
            l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe,
                          recargo + CeldasLeidas{ComisionListada(comision)}, transaccion + QLatin1Char('\r') + linea.texto());
        }
    });
    PonerCifrasDelArchivo(l, trailer);
}
