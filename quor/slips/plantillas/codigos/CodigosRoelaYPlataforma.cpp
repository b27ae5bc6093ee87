/*
 * Draws the RIPSA, CUCEI, Plataforma de Pagos, Roela and Supervielle codes of a slip, with the
 * captions that go with them. RIPSA, CUCEI and Supervielle are just drawn; the others also leave
 * their code in CodigoBarras and offer a debt. RIPSA and Plataforma de Pagos charge the totals
 * with the network commission, which ConComisionDeRed stores in the band before the captions read
 * it. The two Roela fillers share CPESIRO and the RoelaTotal elements, so the open one, run
 * second, has the last word.
 */
#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "platform/db/Table.h"
#include "platform/report/model/Element.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/Supervielle.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

namespace {

const QString kAsteriscos = QString::fromLatin1(kCincoAsteriscos);
// What the Roela totals show in place of an amount: seven asterisks and two blanks.
const QString kSinImporteRoela = QStringLiteral("*******  ");

void LlenarRIPSA(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodeRIPSA"))
        return;
    const TotalesConComision t = ConComisionDeRed(b);
    QString codigo;
    // The Pago Fácil builder makes this code too, but here both amounts include the commission.
    if (t.cobrable)
        codigo = CodigoPagoFacil(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, t.importe1, b.vence1(),
                                 t.importe2, b.vence2());
    PonerI25(e, "BarCodeRIPSA", codigo, kPuntosI25);
    PonerTotalesConComision(e, v, "LabelTotalRIPSA1", "LabelTotalRIPSA2");
}

void LlenarCUCEI(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    if (!b.elementos.existe("BarCodeCUCEI"))
        return;
    QString codigo;
    // The test is on TotalBase, so a positive base with a Total1 of 0 still gets a code:
    // ImportesCobrables lets 0 pass.
    if (v.TotalBase > 0 && ImportesCobrables(v.Total1, v.Total2))
        codigo = CodigoCUCEI(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, v.Total1, b.vence1(), v.Total2,
                             b.vence2());
    PonerI25(b.elementos, "BarCodeCUCEI", codigo, kPuntosI25);
}

void LlenarPlataformaDePagos(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodePDePagos"))
        return;
    const TotalesConComision t = ConComisionDeRed(b);
    const qint64 edificio = b.compartidoEntero("EDIFICIO");
    const qint64 cuenta = b.compartidoEntero("TIPOCUENTA");
    // Takes no amount, so it is built even when the totals cannot be charged, and goes both to the
    // debt and to CPEPDP.
    const QString electronico = CodigoPagoElectronicoPDP(b.convenio(), edificio, cuenta, v.Unidad);
    QString codigo;
    if (t.cobrable)
        codigo = CodigoPlataformaDePagos(b.convenio(), edificio, cuenta, v.Unidad, t.importe1, b.vence1(), t.importe2,
                                         b.vence2());
    // The -1 is the default third field, spelt out to reach the parameter after it.
    CodigoConDeuda(b, "BarCodePDePagos", codigo, kPuntosI25Grande, t.importe1, t.importe2, -1, electronico);
    e.poner("CPEPDP", electronico);
    PonerTotalesConComision(e, v, "LabelTotalPDP1", "LabelTotalPDP2");
    e.poner("LabelComision", v.Comision1 != 0 ? NumeroDePlantilla(v.ComisionRed1) : kAsteriscos);
    e.poner("LabelComision2", v.Comision2 != 0 ? NumeroDePlantilla(v.ComisionRed2) : kAsteriscos);
}

// RoelaTotal1 to RoelaTotal8: the first total in the odd ones, the second in the even ones
// unless it equals the first; RoelaTotal3 hides a negative first total when `signo` asks.
void PonerTotalesRoela(const BandaDeBoleta &b, bool signo)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    // RoelaTotal3, 5 and 7 are filled only when poner answers true for RoelaTotal1; the even ones
    // hang on RoelaTotal2 in the same way.
    if (e.poner("RoelaTotal1", TextoMoneda(v.Total1))) {
        e.poner("RoelaTotal3", signo && v.Total1 < 0 ? kSinImporteRoela : TextoMoneda(v.Total1));
        e.poner("RoelaTotal5", TextoMoneda(v.Total1));
        e.poner("RoelaTotal7", TextoMoneda(v.Total1));
    }
    // Totals of 1500 and 1500 leave the even elements starred; 1500 and 1575 show 1575 there.
    const QString segundo = v.Total2 != v.Total1 ? TextoMoneda(v.Total2) : kSinImporteRoela;
    if (e.poner("RoelaTotal2", segundo))
        for (const char *nombre : {"RoelaTotal4", "RoelaTotal6", "RoelaTotal8"})
            e.poner(nombre, segundo);
}

void LlenarRoela(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodeROELA"))
        return;
    const qint64 edificio = b.compartidoEntero("EDIFICIO");
    QString codigo;
    // A first total of 99999.99 can still get a code, 100000.00 cannot.
    if (v.Total1 > 0 && v.Total1 < 100000.00 && ImportesCobrables(v.Total1, v.Total2) && !b.legalesDePlantilla())
        codigo = CodigoRoela(b.convenio(), edificio, v.Unidad, b.contexto.titular, v.Total1, b.vence1(), v.Total2,
                             b.vence2());
    CodigoConDeuda(b, "BarCodeROELA", codigo, kPuntosI25Grande, v.Total1, v.Total2, b.entero("RECIBONRO"));
    CopiarI25(e, "BarCodeROELA", "BarCodeROELACopia", kPuntosI25Grande);
    // Read after CodigoConDeuda, which has just set CodigoBarras: a slip whose bars could not be
    // drawn shows no CPESIRO either.
    e.poner("CPESIRO", b.CodigoBarras.isEmpty() ? QString() : CodigoSIRO(b.contexto.titular, edificio, v.Unidad));
    PonerTotalesRoela(b, true);
}

void LlenarRoelaAbierto(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const ImportesDeBanda &v = b.v;
    if (!e.existe("BarCodeROELA_Abierto"))
        return;
    const qint64 edificio = b.compartidoEntero("EDIFICIO");
    // The builder gets no amount or due date, so no total is tested before drawing.
    const QString codigo = CodigoRoelaAbierto(b.convenio(), edificio, v.Unidad, b.contexto.titular);
    // An odd count such as 123 is drawn as 0123, while CodigoBarras keeps 123; the drawn text
    // serves below to tell whether there were bars at all.
    const QString dibujado = PonerI25(e, "BarCodeROELA_Abierto", codigo, kPuntosI25Grande);
    // This code goes to the debt file as the builder made it, without the "0" the bars may add.
    b.CodigoBarras = dibujado.isEmpty() ? QString() : codigo;
    b.ofrecerDeuda(v.Total1, v.Total2, b.entero("RECIBONRO"));
    // The copy asks for more than the original: its caption needs a positive TotalBase, so it may
    // be blank beside a drawn code.
    if (e.fuenteI25("BarCodeROELA_AbiertoCopia", kPuntosI25Grande))
        e.poner("BarCodeROELA_AbiertoCopia", v.TotalBase > 0 ? e.buscar("BarCodeROELA_Abierto")->text : QString());
    e.poner("CPESIRO", CodigoSIRO(b.contexto.titular, edificio, v.Unidad));
    // With `signo` false a negative first total is printed in RoelaTotal3 as well.
    PonerTotalesRoela(b, false);
}

void LlenarSupervielle(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    if (!b.elementos.existe("BarCodeSUPERVIELLE"))
        return;
    QString codigo;
    if (v.TotalBase > 0 && ImportesCobrables(v.Total1, v.Total2)) {
        // The table or its column may be absent; the builder then gets an empty description.
        const db::Field *descripcion =
            b.tablas.CtaEdificio ? b.tablas.CtaEdificio->findField(QStringLiteral("DESCRIPCIO")) : nullptr;
        codigo = CodigoSupervielle(b.convenio(), b.entero("EDIFICIO"), v.Unidad, b.entero("TIPOCUENTA"),
                                   descripcion ? descripcion->asString() : QString(), v.Total1, b.vence1(), v.Total2,
                                   b.vence2());
    }
    PonerI25(b.elementos, "BarCodeSUPERVIELLE", codigo, kPuntosI25Grande);
}

} // namespace

void LlenarCodigosRoelaYPlataforma(BandaDeBoleta &b)
{
    LlenarRIPSA(b);
    LlenarCUCEI(b);
    LlenarPlataformaDePagos(b);
    LlenarRoela(b);
    LlenarRoelaAbierto(b);
    LlenarSupervielle(b);
}
