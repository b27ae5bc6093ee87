/*
 * Turns fixed-width lines into payments of the reading's list, for NBSF itself and for another
 * layout that brings its own field table. LeerNBSF only supplies positions; LeerDatosYTrailer
 * walks the lines, cuts each payment into the shared l.LineaCobro and converts its amounts and
 * dates. The helpers above it then read that same record and the due dates kept in `l`, so a
 * payment must be cut and its dates read before they run. Totals are set once, after the last
 * line.
 */
#include "quor/collections/importacion/LectorNBSF.h"

#include "quor/collections/importacion/LectoresDeCobranza.h"

#include "common/Dinero.h"

namespace {

// The slip type's percentage, which the network also keeps of the surcharge it collects.
double PorcentajeDelTipoDeBoleta(LecturaDeCobranza &l, int edificio)
{
    // A building not found, or one whose banco has no slip type, gives 0, and RecargoNeto then
    // leaves the surcharge whole.
    const std::optional<EdificioDeCobranza> elEdificio = l.consultas().edificio(edificio);
    const std::optional<ComisionDeBoleta> tipo = elEdificio ? l.consultas().comisionDeBoleta(elEdificio->banco) : std::nullopt;
    return tipo ? tipo->comision : 0;
}

// The surcharge of a payment of the second-due amount, less the network's percentage.
CeldasLeidas RecargoNeto(LecturaDeCobranza &l, double importe, double primerImporte, double segundoImporte)
{
    // Its first cell carries the Recargo mark only when the amount paid equals the second one;
    // that mark is what the test below relies on.
    CeldasLeidas celdas = RecargoAlSegundoVencimiento(importe, primerImporte, segundoImporte, l.PrimerVencimiento,
                                                     l.SegundoVencimiento);
    const double recargo = segundoImporte - primerImporte;
    const double porcentaje = PorcentajeDelTipoDeBoleta(l, EnteroODetener(l.LineaCobro.Edificio));
    // With 1000 and 1050 due and 2 percent, the 50 becomes 50 * 0.98 = 49. The days cell stays as
    // it was.
    if (celdas.first().dato == CeldaLeida::Dato::Recargo && porcentaje != 0 && recargo > 0)
        celdas.first() = RecargoListado(Dinero::RedondearDiezmilesimos(recargo * (1 - porcentaje / 100)));
    return celdas;
}

// aammdd as dd/mm/20aa.
QString FechaDelPago(const QString &aammdd)
{
    // "190315" gives "15/03/2019".
    return aammdd.mid(4, 2) + '/' + aammdd.mid(2, 2) + QLatin1String("/20") + aammdd.left(2);
}

} // namespace

void LeerDatosYTrailer(LecturaDeCobranza &l, const std::vector<CampoDeRegistro> &datos,
                       const QString &anteSegundoVencimiento)
{
    PagoFacilReg &r = l.LineaCobro;
    std::optional<Trailer> trailer;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.texto().contains(QLatin1String("HEADER"))) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(10, 8));
        } else if (linea.texto().contains(QLatin1String("TRAILER"))) {
            l.reconocer();
            trailer = LeerTrailer(linea, 29, 8, 16, 13);
        } else if (linea.texto().contains(QLatin1String("DATOS"))) {
            Cortar(r, linea, datos);
            // With "1" before it, "9074" becomes "19074": day 74 of 2019, 15 March.
            r.SegundoVencimiento.prepend(anteSegundoVencimiento);
            const double importe = ImporteDeCentavos(r.Importe);
            // Looks the building up in l.LineaCobro, so it must follow the cut.
            const double comision = l.comision(importe);
            const double primerImporte = ImporteDeCentavos(r.PrimerImporte);
            LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
            LeerVencimiento(l.SegundoVencimiento, r.SegundoVencimiento);
            // The second amount field is what is added to the first, not a full amount. The empty
            // cell keeps the commission in the fourth place after the fixed cells.
            l.agregarPago(FechaDelPago(r.FechaPago), l.codigoDePropietario(), importe,
                          RecargoNeto(l, importe, primerImporte, primerImporte + ImporteDeCentavos(r.SegundoImporte)) +
                              CeldasLeidas{QString(), ComisionListada(comision)});
        }
    });
    l.ponerComisionYNeto(PonerCifrasDelArchivo(l, trailer).total);
}

// The second due date comes as one digit of a year of the 2010s and the day of the year.
void LeerNBSF(LecturaDeCobranza &l)
{
    using R = PagoFacilReg;
    LeerDatosYTrailer(l,
                      {{&R::Importe, 78, 11}, {&R::Edificio, 176, 4}, {&R::Propietario, 180, 4},
                       {&R::PrimerVencimiento, 190, 5}, {&R::PrimerImporte, 195, 7}, {&R::SegundoVencimiento, 202, 4},
                       {&R::SegundoImporte, 206, 6}, {&R::FechaPago, 225, 6}},
                      QStringLiteral("1"));
}
