/*
 * Fills the payment codes of a slip from the band's amounts, due dates and owner. Each group
 * checks that its leading element exists, builds the digits, and passes an empty code on when the
 * amounts do not qualify, which clears what the template held. The groups share the amounts in
 * `b.v`, and one of them replaces the totals, so the order of the calls decides which amounts a
 * later code carries.
 */
#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"

#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/Supervielle.h"

namespace {

// A BAPRO code in Code 128 C with its digits beside it, both empty unless `importe1` is positive.
void PonerBapro(BandaDeBoleta &b, const char *barras, const char *numero, double importe1, double importe2)
{
    const ElementosDePlantilla &e = b.elementos;
    // Without the bar code element its number label is left untouched too.
    if (!e.existe(barras))
        return;
    QString digitos;
    if (importe1 > 0 && ImportesCobrables(importe1, importe2))
        digitos = ConDigitoBapro(CodigoBAPRO2(b.convenio(), b.propietario(), b.entero("NUMERO"), importe1,
                                              b.vence1(), importe2, b.vence2()));
    // The label takes what PonerCode128 returns, not the digits passed in, so the printed number
    // follows the drawing.
    digitos = PonerCode128(e, barras, digitos);
    e.poner(numero, digitos);
}

} // namespace

void LlenarCodigosDIMA(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (e.existe("BarCodeDIMA")) {
        // CodigoDIMA is called only for amounts that ImportesCobrables accepts; otherwise the code
        // stays empty.
        const QString codigo = ImportesCobrables(v.Total1, v.Total2)
                                   ? CodigoDIMA(b.convenio(), v.Unidad, v.Total1, b.vence1(), v.Total2, b.vence2())
                                   : QString();
        const QString digitos = CodigoDibujable(codigo) ? codigo : QString();
        // The first bar code and its number also need a positive Total1; the copies below depend
        // on the digits alone.
        PonerCode128(e, "BarCodeDIMA", v.Total1 > 0 ? digitos : QString());
        e.poner("BarCodeDIMANumber", v.Total1 > 0 ? digitos : QString());
        for (const char *copia : {"BarCodeDIMA2", "BarCodeDIMA3"})
            PonerCode128(e, copia, digitos);
        for (const char *numero : {"BarCodeDIMANumber2", "BarCodeDIMANumber3"})
            e.poner(numero, digitos);
    }
    if (e.existe("LabelCodigoPagoElectronico")) {
        // A sheet without `tipo` has no electronic code, and both labels are blanked.
        const QString codigo = b.contexto.tipo.isEmpty()
                                   ? QString()
                                   : CodigoPagoElectronico(b.numeroTipo(), b.entero("EDIFICIO"), v.Unidad);
        e.poner("LabelCodigoPagoElectronico", codigo);
        e.poner("LabelCodigoPagoElectronico2", codigo);
    }
    if (e.existe("LabelClientePagoMisCuentas")) {
        const QString cliente = Ceros(b.entero("EDIFICIO"), 3) + Ceros(v.Unidad, 3);
        e.poner("LabelClientePagoMisCuentas", cliente);
        e.poner("LabelClientePagoMisCuentas2", cliente);
    }
}

void LlenarCodigosSupervielleCuyoYBapro(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    ImportesDeBanda &v = b.v;
    if (e.existe("BarCodeSUPERVIELLE_CUYO")) {
        // Overwrites the band's shared totals, but only when the template has this element;
        // otherwise the earlier totals stay in force.
        v.Total1 = b.importe("TOTAL_COL5");
        v.Total2 = b.importe("TOTAL_COL6");
        QString codigo;
        // Both totals must be positive. The second amount and date are passed twice, as the second
        // and again as the third due date.
        if (v.Total1 > 0 && v.Total2 > 0)
            codigo = CodigoSupervielleCuyo(b.convenio(), b.entero("EDIFICIO"), v.Unidad, b.entero("NUMERO"), v.Total1,
                                           b.vence1(), v.Total2, b.vence2(), v.Total2, b.vence2());
        PonerI25(e, "BarCodeSUPERVIELLE_CUYO", codigo, kPuntosI25Grande);
        CopiarI25(e, "BarCodeSUPERVIELLE_CUYO", "BarCodeSUPERVIELLE_CUYOCopia", kPuntosI25Grande);
    }
    // Has to follow the block above, since `v` refers to the band's own amounts and this code must
    // carry the replaced totals.
    PonerBapro(b, "BarCodeBAPRO", "BarCodeNumberBAPRO", v.Total1, v.Total2);
}

void LlenarCodigosDeExpensas(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    // The same rules as the BAPRO code on the totals, applied to the expensas and to the second
    // pair of elements.
    PonerBapro(b, "BarCodeBAPRO2", "BarCodeNumberBAPRO2", v.Expensa1, v.Expensa2);
    if (b.elementos.existe("BarCodeROELA2")) {
        QString codigo;
        if (v.Expensa1 > 0 && ImportesCobrables(v.Expensa1, v.Expensa2))
            codigo = CodigoRoela(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, b.contexto.titular,
                                 v.Expensa1, b.vence1(), v.Expensa2, b.vence2());
        // Reached with an empty code too, so an amount that does not qualify clears the element.
        PonerI25(b.elementos, "BarCodeROELA2", codigo, kPuntosI25Grande);
    }
}

void LlenarCodigoDM(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    if (!e.existe("BarCodeDM"))
        return;
    // A template whose table lacks POLIGONO leaves both empty.
    const QString poligono = b.fila("POLIGONO").toString().trimmed();
    PonerCode128(e, "BarCodeDM", poligono);
    // This is the label that LlenarCodigosSupervielleCuyoYBapro fills as well, so on a template
    // with both bar codes the later call decides its text.
    e.poner("BarCodeNumberBAPRO", poligono);
}
