#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "common/Dinero.h"

// Plataforma de Pagos: a "5" payment carries the amount paid and the net credited, so the
// commission is their difference (negative when the network credits more); the "9" trailer gives
// the file date, count and total. Each payment names the owner's account it pays.
void LeerPlataformaDePagos(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    R &r = l.LineaCobro;
    std::optional<Trailer> trailer;
    qint64 comisiones = 0;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.empiezaCon("9")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(6, 8));
            trailer = LeerTrailer(linea, 14, 6, 20, 11);
        } else if (linea.empiezaCon("5")) {
            Cortar(r, linea,
                   {{&R::Edificio, 2, 4}, {&R::Cuenta, 6, 2}, {&R::Propietario, 8, 3}, {&R::PrimerVencimiento, 11, 8},
                    {&R::PrimerImporte, 19, 11}, {&R::SegundoImporte, 41, 11}});
            const double importe = ImporteDeCentavos(r.PrimerImporte);
            const double comision = importe - ImporteDeCentavos(r.SegundoImporte);
            comisiones += Dinero::ADiezmilesimos(comision);
            l.agregarPago(DiaMesAnio(r.PrimerVencimiento), l.codigoDePropietario(), importe,
                          {CuentaListada(Entero(r.Cuenta).value_or(0)), QString(), ComisionListada(comision), QString(),
                           CanalListado(linea.campo(52, 15).trimmed())});
        }
    });
    const double total = PonerCifrasDelArchivo(l, trailer).total;
    l.lista.comision = TextoDeMoneda(Dinero::DeDiezmilesimos(comisiones));
    l.lista.neto = TextoDeMoneda(total - Dinero::DeDiezmilesimos(comisiones));
    l.lista.conComision = comisiones != 0;
}
