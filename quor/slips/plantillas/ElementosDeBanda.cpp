/*
 * Writes the band's amounts, words, notes and receipt number into the template's elements. The
 * amounts come from `v` and the rest from the template's row, the shared tables and the run's
 * context. LlenarTotalYLetras runs while the base is still unrounded, and the other steps run
 * after CalcularTotales. LlenarTercerVencimiento also works out an amount of its own, Total3, from
 * the days and rate left there.
 */
#include "quor/slips/plantillas/ElementosDeBanda.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "common/Dinero.h"
#include "platform/db/Table.h"
#include "platform/report/model/Element.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Letras(double importe)
{
    return importe > 0 ? LetrasDePlantilla(importe) : QString();
}

// Zero is judged in ten-thousandths, so a residue such as 0.00001 prints the replacement text and
// not a number.
QString NumeroONada(double importe, const QString &nada)
{
    return Dinero::ADiezmilesimos(importe) == 0 ? nada : NumeroDePlantilla(importe);
}

} // namespace

void LlenarTotalYLetras(BandaDeBoleta &b)
{
    b.elementos.poner("TotalLabel", NumeroDePlantilla(b.v.TotalBase));
    b.elementos.poner("LetrasLabel", Letras(b.v.TotalBase));
    b.elementos.poner("LetrasRedondeoLabel", Letras(b.importe("REDONDEO")));
}

void LlenarComisionYRedondeo(BandaDeBoleta &b)
{
    // Commissions that CalcularTotales cleared for a small first total come out as asterisks here.
    b.elementos.poner("LabelComision", NumeroONada(b.v.Comision1, q(kCincoAsteriscos)));
    b.elementos.poner("LabelComision2", NumeroONada(b.v.Comision2, q(kCincoAsteriscos)));
    PonerEnTodos(b.elementos, {"LabelRedondeo", "LabelRedondeo2", "LabelRedondeo3"},
                 NumeroONada(b.v.DiferenciaRedondeo, q("0.00")));
}

void LlenarSaldos(BandaDeBoleta &b)
{
    PonerTotalesDeVencimientos(b, {"ReportSaldo1", "ReportSaldo3", "ReportSaldo5", "ReportSaldo7"},
                               {"ReportSaldo2", "ReportSaldo4", "ReportSaldo6", "ReportSaldo8"});
}

void LlenarLegalesYPeriodo(BandaDeBoleta &b)
{
    // An owner without a balance row gets no note: the memo keeps nothing of the slip before.
    const db::Table *saldo = b.elementos.existe("MemoLegales") || b.elementos.existe("RTBancoNOTAS")
                                 ? b.saldoCompartido()
                                 : nullptr;
    // An empty list clears the memo, which would otherwise go on showing the previous owner's
    // note.
    b.elementos.lineas("MemoLegales",
                       saldo ? QStringList{saldo->fieldByName(q("TEXTO_LEGA"))->asString()} : QStringList());
    // The colour is set both ways for each band: an owner without legal action needs black again
    // after one that turned the notes white.
    if (report::Element *notas = b.elementos.buscar("RTBancoNOTAS"))
        notas->font.color = saldo && saldo->fieldByName(q("LEGALES"))->value().toBool() ? Qt::white : Qt::black;
    // The previous balance comes from the shared row, and it must be above 1: exactly 1.00 still
    // prints the sheet's description.
    b.elementos.poner("ReportLabelPeriodo",
                      b.compartida("SALDO_ANTE").toDouble() > 1
                          ? q("A cuenta de intereses, expensas, multas y otros conceptos adeudados.")
                          : b.contexto.descripcion);
}

void LlenarTercerVencimiento(BandaDeBoleta &b)
{
    b.v.Total3 = 0;
    QString texto;
    if (b.vence1() != b.vence2() && b.v.TotalBase > 0) {
        // With 10 days between the due dates the surcharge covers 10 + 8 = 18 days, counted from
        // the first date. The base has already been rounded to cents by CalcularTotales, and
        // Total3 is set even when the template has no label for it.
        b.v.Total3 = b.dm.RedondearImporte(Recargo(b.v.TotalBase, b.v.Dias + 8, b.v.Tasa));
        texto = TextoMoneda(b.v.Total3);
    }
    // The first label decides for the pair: its copy is filled only when LabelTotalVence3 exists.
    if (b.elementos.existe("LabelTotalVence3"))
        PonerEnTodos(b.elementos, {"LabelTotalVence3", "LabelTotalVence32"}, texto);
}

void LlenarTotales(BandaDeBoleta &b)
{
    const ImportesDeBanda &v = b.v;
    const QString total1 = TextoMoneda(v.Total1);
    const QString total2 = v.Total2 > 0 ? TextoMoneda(v.Total2) : q(kSeisAsteriscos);
    PonerEnTodos(b.elementos, {"LabelTotal1", "LabelTotal3", "LabelTotal5", "LabelTotal7"}, total1);
    // Only this label hides a second total equal to the first. With both at 1500.00 it shows
    // asterisks, while LabelTotal4, 6 and 8 below still show 1500.00.
    b.elementos.poner("LabelTotal2",
                      Dinero::ADiezmilesimos(v.Total2) != Dinero::ADiezmilesimos(v.Total1) ? total2
                                                                                            : q(kSeisAsteriscos));
    PonerEnTodos(b.elementos, {"LabelTotal4", "LabelTotal6", "LabelTotal8"}, total2);
}

void LlenarRecibo(BandaDeBoleta &b)
{
    const QString numero = NumeroDeRecibo(b.entero("EDIFICIO"), b.entero("RECIBONRO"));
    // ReciboNro decides for its copies, which carry the prefix; the LabelReciboNro group gets the
    // bare number.
    if (b.elementos.existe("ReciboNro"))
        PonerEnTodos(b.elementos, {"ReciboNro", "ReciboNro2", "ReciboNro3"}, q("Nº: ") + numero);
    PonerEnTodos(b.elementos, {"LabelReciboNro", "LabelReciboNro2", "LabelReciboNro3", "LabelReciboNro4"}, numero);
}
