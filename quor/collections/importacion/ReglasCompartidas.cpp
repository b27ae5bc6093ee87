#include "quor/collections/importacion/ReglasCompartidas.h"

#include "common/Dinero.h"

#include <cstdlib>

void Cortar(PagoFacilReg &r, const LineaDeArchivo &linea, const std::vector<CampoDeRegistro> &campos)
{
    for (const CampoDeRegistro &campo : campos)
        r.*campo.pieza = linea.campo(campo.posicion, campo.largo);
}

void AgregarPagoDelCodigo(LecturaDeCobranza &l)
{
    const PagoFacilReg &r = l.LineaCobro;
    const double importe = ImportePlanoDeCentavos(r.Importe);
    LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
    LeerVencimiento(l.SegundoVencimiento, r.SegundoVencimiento);
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe,
                  RecargoAlSegundoVencimiento(importe, ImporteDeCentavos(r.PrimerImporte),
                                              ImporteDeCentavos(r.SegundoImporte), l.PrimerVencimiento,
                                              l.SegundoVencimiento));
}

Trailer LeerTrailer(const LineaDeArchivo &linea, int registros, int largoDeRegistros, int total, int largoDeTotal)
{
    return {EnteroOMenosUno(linea.campo(registros, largoDeRegistros)),
            ImporteDeCentavos(linea.campo(total, largoDeTotal), -1)};
}

void AgregarPagoRedondeado(LecturaDeCobranza &l, double segundoImporte)
{
    const PagoFacilReg &r = l.LineaCobro;
    const double importe = ImportePlanoDeCentavos(r.Importe);
    const double comision = l.comision(importe);
    const double primerImporte = ImporteDeCentavos(r.PrimerImporte);
    constexpr qint64 UnCentavo = 100;
    QStringList recargo{QString(), QString()};
    if (std::llabs(Dinero::ADiezmilesimos(importe) - Dinero::ADiezmilesimos(segundoImporte)) < UnCentavo)
        recargo = {TextoDeImporte(segundoImporte - primerImporte),
                   QString::number(Entero(r.SegundoVencimiento).value_or(0))};
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe, recargo + QStringList{TextoDeImporte(comision)});
}

QStringList RecargoSobreElPrimero(double importe, double primerImporte, const QDate &primerVencimiento,
                                  const QDate &fechaPago)
{
    if (Dinero::ADiezmilesimos(importe) <= Dinero::ADiezmilesimos(primerImporte))
        return {QString(), QString()};
    return {TextoDeImporte(importe - primerImporte), QString::number(primerVencimiento.daysTo(fechaPago))};
}
