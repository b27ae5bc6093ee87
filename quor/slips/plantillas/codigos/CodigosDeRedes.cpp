/*
 * Puts the bar codes of several payment networks on one slip, taking amounts from the band's `v`
 * and keys from its fields. A filler does nothing when the template lacks its element; otherwise
 * it builds a code, or leaves it empty when the totals cannot be charged, and drawing an empty
 * code clears the caption. Apart from QU, the fillers also keep the code in CodigoBarras and offer
 * a debt, so with several elements the last one drawn stays there. The order counts too: the NBSF
 * fillers round the totals that later ones read.
 */
#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"

#include "common/Dinero.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

namespace {

// Total1 and Total2 rounded to cents, as they stay for the rest of the band.
void TotalesACentavos(ImportesDeBanda &v)
{
    v.Total1 = Dinero::RedondearCentavos(v.Total1);
    v.Total2 = Dinero::RedondearCentavos(v.Total2);
}

// Total2 must reach Total1, so a slip whose second total is 0 gets no code here: 1000 with 0
// fails, 1000 with 1000 passes. The fillers that test `vale` instead accept that 0.
bool ConSegundoVencimiento(const ImportesDeBanda &v)
{
    return v.Total1 > 0 && v.Total2 >= v.Total1 && ImportesCobrables(v.Total1, v.Total2);
}

// Amounts as whole ten-thousandths, 12.50 being 125000, so that differences are exact.
qint64 Moneda(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

void LlenarQU(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    if (!b.elementos.existe("BarCodeQU"))
        return;
    QString codigo;
    // The QU code carries the first total alone, hence the 0 in place of Total2.
    if (v.TotalBase > 0 && ImportesCobrables(v.Total1, 0))
        codigo = CodigoQU(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, b.numeroTipo(),
                          PeriodoAAAAMM(b.contexto.descripcion), v.Total1, b.vence1());
    PonerI25(b.elementos, "BarCodeQU", codigo, kPuntosI25);
}

void LlenarMacro(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodeMACRO"))
        return;
    const bool vale = v.Total1 > 0 && ImportesCobrables(v.Total1, v.Total2);
    const qint64 edificio = b.compartidoEntero("EDIFICIO");
    // Assigned even when nothing can be charged: PonerI25 then returns an empty text, and a code
    // left by an earlier element is not offered again. If the template has the Rapipago copy, its
    // code replaces this one before the debt is offered.
    b.CodigoBarras = PonerI25(e, "BarCodeMACRO",
                              vale ? CodigoMacro(b.convenio(), edificio, v.Unidad, b.compartidoEntero("RECIBONRO"),
                                                 v.Total1, b.vence1(), v.Total2, b.vence2())
                                   : QString(),
                              kPuntosI25);
    // The Rapipago copy is emptied too on a slip without total, so that it never shows the code
    // of the slip printed before.
    if (e.existe("BarCodeRP_MACRO"))
        b.CodigoBarras = PonerI25(e, "BarCodeRP_MACRO",
                                  vale ? CodigoRapipago(b.sucursal(), edificio, v.Unidad, b.compartidoEntero("NUMERO"),
                                                        v.Total1, b.vence1(), v.Total2, b.vence2())
                                       : QString(),
                                  kPuntosI25);
    b.ofrecerDeuda(v.Total1, v.Total2);
}

void LlenarRapipago(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    if (!b.elementos.existe("BarCodeRP"))
        return;
    QString codigo;
    // When legalesDePlantilla() withholds the code, CodigoConDeuda still runs and blanks the
    // caption and CodigoBarras.
    if (ConSegundoVencimiento(v) && !b.legalesDePlantilla())
        codigo = CodigoRapipago(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, b.compartidoEntero("NUMERO"),
                                v.Total1, b.vence1(), v.Total2, b.vence2());
    CodigoConDeuda(b, "BarCodeRP", codigo, kPuntosI25, v.Total1, v.Total2);
}

void LlenarNBSF(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodeNBSF"))
        return;
    // The rounded totals are written back through the reference, so code, surcharge and debt agree
    // to the cent.
    TotalesACentavos(v);
    QString codigo;
    // This code takes the surcharge, not the second total: 1000.00 and 1050.25 give 10502500 -
    // 10000000 = 502500, that is 50.25. The debt below still gets both totals in full.
    if (ConSegundoVencimiento(v))
        codigo = CodigoNBSF(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, b.compartidoEntero("NUMERO"),
                            v.Total1, b.vence1(), Dinero::DeDiezmilesimos(Moneda(v.Total2) - Moneda(v.Total1)),
                            b.vence2());
    CodigoConDeuda(b, "BarCodeNBSF", codigo, kPuntosI25, v.Total1, v.Total2);
    // The copies take the finished caption, so they come after the drawing and go blank together
    // with it.
    CopiarI25(e, "BarCodeNBSF", "BarCodeNBSF2", kPuntosI25Copia);
    CopiarI25(e, "BarCodeNBSF", "BarCodeNBSF3", kPuntosI25Copia);
}

void LlenarNBSF3(BandaDeBoleta &b)
{
    ImportesDeBanda &v = b.v;
    if (!b.elementos.existe("BarCodeNBSF3_1"))
        return;
    TotalesACentavos(v);
    QString codigo;
    // Unlike in LlenarNBSF, the second total goes in whole, and both are passed as
    // ten-thousandths.
    if (ConSegundoVencimiento(v))
        codigo = CodigoNBSF3(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, b.compartidoEntero("RECIBONRO"),
                             Moneda(v.Total1), b.vence1(), Moneda(v.Total2), b.vence2());
    CodigoConDeuda(b, "BarCodeNBSF3_1", codigo, kPuntosI25, v.Total1, v.Total2);
    CopiarI25(b.elementos, "BarCodeNBSF3_1", "BarCodeNBSF3_2", kPuntosI25Copia);
}

void LlenarPlusPagosYPagoFacil(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    const bool vale = v.Total1 > 0 && ImportesCobrables(v.Total1, v.Total2);
    const qint64 edificio = b.compartidoEntero("EDIFICIO");
    if (b.elementos.existe("BarCodePlusPagos"))
        CodigoConDeuda(b, "BarCodePlusPagos",
                       vale ? CodigoPlusPagos(b.convenio(), edificio, v.Unidad, b.entero("RECIBONRO"),
                                              b.contexto.descripcion, Moneda(v.Total1), b.vence1(), Moneda(v.Total2),
                                              b.vence2())
                            : QString(),
                       kPuntosI25, v.Total1, v.Total2);
    if (b.elementos.existe("BarCodePF"))
        CodigoConDeuda(b, "BarCodePF",
                       vale ? CodigoPagoFacil(b.convenio(), edificio, v.Unidad, v.Total1, b.vence1(), v.Total2,
                                              b.vence2())
                            : QString(),
                       kPuntosI25, v.Total1, v.Total2);
}

void LlenarPagoMiExpensa(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodePME"))
        return;
    // Stores the commission in the band, where `v` sees it too, so PonerTotalesConComision below
    // must come later.
    const TotalesConComision t = ConComisionDeRed(b);
    CodigoConDeuda(b, "BarCodePME",
                   t.cobrable ? CodigoPagoMiExpensa(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, t.importe1,
                                                    b.vence1(), t.importe2, b.vence2())
                              : QString(),
                   kPuntosI25, t.importe1, t.importe2);
    PonerTotalesConComision(e, v, "LabelTotalPME1", "LabelTotalPME2");
    // Written whether or not a code was drawn: sucursal 12, building 7 and unit 45 give
    // 0012007045.
    e.poner("CPEPME", CompletarCeros(b.contexto.sucursal, 4) + Ceros(b.entero("EDIFICIO"), 3) + Ceros(v.Unidad, 3));
}

} // namespace

void LlenarCodigosDeRedes(BandaDeBoleta &b)
{
    LlenarQU(b);
    LlenarMacro(b);
    LlenarRapipago(b);
    LlenarNBSF(b);
    if (b.elementos.existe("CPELINK"))
        b.elementos.poner("CPELINK", Ceros(b.convenio(), 4) + Ceros(b.entero("EDIFICIO"), 4) + Ceros(b.v.Unidad, 4));
    LlenarNBSF3(b);
    LlenarPlusPagosYPagoFacil(b);
    LlenarPagoMiExpensa(b);
}
