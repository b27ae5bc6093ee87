/*
 * Turns the cut fields of a record into a listed payment and sets the figures a file closes with
 * against the payments listed. Cortar fills LineaCobro, and the two AgregarPago functions read it
 * from there, so the fields must be in place before either is called. PonerCifrasDelArchivo
 * compares with the running count and total of the same LecturaDeCobranza, so it belongs after the
 * last payment.
 */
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
    // Both due dates go into the reading first, because the surcharge call below takes them from
    // there.
    LeerVencimiento(l.PrimerVencimiento, r.PrimerVencimiento);
    LeerVencimiento(l.SegundoVencimiento, r.SegundoVencimiento);
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe,
                  RecargoAlSegundoVencimiento(importe, ImporteDeCentavos(r.PrimerImporte),
                                              ImporteDeCentavos(r.SegundoImporte), l.PrimerVencimiento,
                                              l.SegundoVencimiento));
}

Trailer LeerTrailer(const LineaDeArchivo &linea, int registros, int largoDeRegistros, int total, int largoDeTotal)
{
    return {Entero(linea.campo(registros, largoDeRegistros)), ImporteLeidoDeCentavos(linea.campo(total, largoDeTotal))};
}

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Pagos(int registros, double total)
{
    return (registros == 1 ? q("1 pago") : q("%1 pagos").arg(registros)) + q(" por ") + TextoDeMoneda(total);
}

} // namespace

CifrasDelArchivo PonerCifrasDelArchivo(LecturaDeCobranza &l, const std::optional<Trailer> &trailer, Cierre cierre)
{
    // The listed total is kept in ten-thousandths and turned into an amount only to be shown; the
    // comparison below uses the whole number.
    const CifrasDelArchivo listadas{l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos())};
    CifrasDelArchivo mostradas = listadas;
    QString &aviso = l.lista.avisoDelCierre;
    if (!trailer) {
        if (cierre == Cierre::Siempre)
            aviso = q("El archivo no trae el registro de cierre, que da la cantidad de pagos y su total: no puede "
                      "comprobarse que haya llegado completo. Registros y total son los de los pagos listados.");
    } else if (!trailer->registros || !trailer->total) {
        // Each figure falls back on its own: a readable count of 12 with an unreadable total shows
        // 12 and -1.
        mostradas = {trailer->registros.value_or(-1), trailer->total.value_or(-1)};
        aviso = q("El registro de cierre del archivo no da una cantidad de pagos y un total que se puedan leer: no "
                  "puede comprobarse que haya llegado completo. Revise el archivo antes de aplicarlo.");
    } else {
        mostradas = {*trailer->registros, *trailer->total};
        // Compared as whole ten-thousandths, so that binary rounding of the doubles raises no
        // false warning.
        if (mostradas.registros != listadas.registros || Dinero::ADiezmilesimos(mostradas.total) != l.totalDePagos())
            aviso = q("El registro de cierre del archivo da %1, pero se listaron %2: puede faltar o sobrar algún "
                      "pago. Revise el archivo antes de aplicarlo.")
                        .arg(Pagos(mostradas.registros, mostradas.total), Pagos(listadas.registros, listadas.total));
    }
    l.ponerRegistrosYTotal(mostradas.registros, mostradas.total);
    return mostradas;
}

void AgregarPagoRedondeado(LecturaDeCobranza &l, double segundoImporte)
{
    const PagoFacilReg &r = l.LineaCobro;
    const double importe = ImportePlanoDeCentavos(r.Importe);
    const double comision = l.comision(importe);
    const double primerImporte = ImporteDeCentavos(r.PrimerImporte);
    // In ten-thousandths, the unit of the comparison below.
    constexpr qint64 UnCentavo = 100;
    CeldasLeidas recargo{QString(), QString()};
    // 1050.00 paid against 1050.004 differs by 40 and counts as the second-due amount; a full cent
    // off gives 100 and leaves both cells empty. The surcharge comes from the unrounded second
    // amount, not from what was paid.
    if (std::llabs(Dinero::ADiezmilesimos(importe) - Dinero::ADiezmilesimos(segundoImporte)) < UnCentavo)
        recargo = {RecargoListado(segundoImporte - primerImporte), DiasListados(Entero(r.SegundoVencimiento).value_or(0))};
    l.agregarPago(DiaMesAnio(r.FechaPago), l.codigoDePropietario(), importe, recargo + CeldasLeidas{ComisionListada(comision)});
}

CeldasLeidas RecargoSobreElPrimero(double importe, double primerImporte, const QDate &primerVencimiento,
                                   const QDate &fechaPago)
{
    // Paying exactly the first-due amount, or less, carries no surcharge, however late the payment
    // is.
    if (Dinero::ADiezmilesimos(importe) <= Dinero::ADiezmilesimos(primerImporte))
        return {QString(), QString()};
    // With 1000.00 due on the 10th, 1050.00 paid on the 15th gives 50.00 and 5 days.
    return {RecargoListado(importe - primerImporte), DiasListados(primerVencimiento.daysTo(fechaPago))};
}
