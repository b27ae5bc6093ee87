/*
 * Writes a computed coupon into the named elements of a slip template. Amounts arrive in whole
 * ten-thousandths and are turned into pesos just before they become text or part of a payment
 * code. Nothing is computed anew here: surcharge, rounding and both totals come from the Cupon, so
 * it must match the items and the date passed along with it.
 */
#include "quor/slips/cupon/BandaDeCupon.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"

#include "common/Dinero.h"
#include "quor/foundation/utiles/UtilesFechas.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Beyond this many days between the dates the Roela code cannot hold the surcharge's days.
const int kDiasRoela = 99;

// The text and code functions take pesos as doubles: 12,345,600 ten-thousandths become 1234.56.
double Pesos(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

void LlenarImportes(const ElementosDePlantilla &e, const CuponAImprimir &c)
{
    const Cupon &m = c.cupon;
    e.poner("LabelUF", QString::number(c.cargado.numero));
    e.poner("LabelEnte", QString::number(c.cargado.cobro.convenio));
    // Odd-numbered totals carry the amount payable up to the published date, even-numbered ones
    // the full total for the new date; the LabelVence dates below alternate the same way.
    PonerEnTodos(e, {"LabelTotal1", "LabelTotal3", "LabelTotal5", "LabelTotal7", "LabelTotal9"}, TextoMoneda(Pesos(m.primerImporte)));
    PonerEnTodos(e, {"LabelTotal2", "LabelTotal4", "LabelTotal6", "LabelTotal8", "LabelTotal10"}, TextoMoneda(Pesos(m.total)));
    e.poner("LabelMontoEnLetras", LetrasDeBoletaSinAcentosEnMayuscula(Pesos(m.primerImporte), true));
    PonerEnTodos(e, {"LabelRecargo1", "LabelRecargo2"}, m.recargo > 0 ? TextoMoneda(Pesos(m.recargo)) : QString());
    PonerEnTodos(e, {"LabelDiasRecargo1", "LabelDiasRecargo2"}, m.recargo != 0 ? RecargoEnBanda(m.dias) : QString());
    PonerEnTodos(e, {"LabelVence1", "LabelVence3", "LabelVence5", "LabelVence7"}, FechaCorta(c.cargado.publicado));
    PonerEnTodos(e, {"LabelVence2", "LabelVence4", "LabelVence6", "LabelVence8"}, FechaCorta(c.nuevo));
    const CuentaDeCobro &cobro = c.cargado.cobro;
    // Without an account number the label is emptied instead of showing a code built on 0.
    e.poner("LabelCodigoPagoElectronico",
            cobro.numero != 0 ? CodigoPagoElectronico(cobro.numero, c.edificio, c.cargado.numero) : QString());
}

// The ticked items as the list shows them, then the surcharge and the rounding.
void LlenarDeudaDetallada(const ElementosDePlantilla &e, const CuponAImprimir &c)
{
    // Texts and amounts are two parallel lists, matched line by line, so neither is filled unless
    // the template has both. Whatever is appended to one must be appended to the other.
    if (!e.existe("MemoDeudaDetallada") || !e.existe("MontosDeudaDetallada"))
        return;
    QStringList textos, montos;
    for (const ItemDeCupon &item : c.items)
        if (item.marcado) {
            textos << item.detalle;
            montos << TextoNumero(Pesos(item.importe));
        }
    const Cupon &m = c.cupon;
    if (m.recargo > 0) {
        textos << RecargoEnDetalle(m.dias);
        montos << TextoSimple(Pesos(m.recargo));
    }
    // The rounding can be negative, hence the test against 0 and not for a positive value: a total
    // taken from 1015.40 down to 1015.00 leaves a line of -0.40.
    if (c.redondeo && m.redondeo != 0) {
        textos << q("Redondeo");
        montos << TextoSimple(Pesos(m.redondeo));
    }
    e.lineas("MemoDeudaDetallada", textos);
    e.lineas("MontosDeudaDetallada", montos);
    e.copiarLineas("MemoDeudaDetallada", "MemoDeudaDetallada2");
    e.copiarLineas("MontosDeudaDetallada", "MontosDeudaDetallada2");
}

// The coupon's Rapipago code carries the total up to the new due date alone: no surcharge, no days.
QString LlenarRapipago(const ElementosDePlantilla &e, const CuponAImprimir &c)
{
    if (!e.existe("BarCodeRP"))
        return {};
    QString codigo;
    // For a first amount of 0 or less the code stays empty and is still handed to PonerI25 below,
    // so the element is set in that case too.
    if (c.cupon.primerImporte > 0) {
        const double total = Pesos(c.cupon.total);
        codigo = CodigoRapipago(c.cargado.cobro.convenio, c.edificio, c.cargado.numero, c.cargado.planilla + 1000, total,
                                c.nuevo, total, c.nuevo);
    }
    return PonerI25(e, "BarCodeRP", codigo, kPuntosI25);
}

// Far beyond the published due date the total and the new date serve as both dues; only the
// code says so, the coupon keeps its published date.
void LlenarRoela(const ElementosDePlantilla &e, const CuponAImprimir &c)
{
    if (!e.existe("BarCodeROELA"))
        return;
    const Cupon &m = c.cupon;
    const CuponCargado &a = c.cargado;
    QString codigo;
    if (m.primerImporte > 0) {
        // With a published date of 1 March, 8 June is 99 days later and still goes as a second due
        // date; from 9 June, 100 days, the total and the new date fill both places.
        const bool lejos = a.publicado.daysTo(c.nuevo) > kDiasRoela;
        codigo = CodigoRoela(a.cobro.convenio, c.edificio, a.numero, a.cobro.titular, Pesos(lejos ? m.total : m.primerImporte),
                             lejos ? c.nuevo : a.publicado, Pesos(m.total), c.nuevo);
    }
    PonerI25(e, "BarCodeROELA", codigo, kPuntosI25Grande);
    // The copy is taken from the element just set, so it has to follow PonerI25.
    CopiarI25(e, "BarCodeROELA", "BarCodeROELACopia", kPuntosI25Grande);
    // These totals are written even when no code was made, and the first amount stays the coupon's
    // own when the code carries the total twice.
    PonerEnTodos(e, {"RoelaTotal1", "RoelaTotal3", "RoelaTotal5", "RoelaTotal7"}, TextoSimple(Pesos(m.primerImporte)));
    PonerEnTodos(e, {"RoelaTotal2", "RoelaTotal4", "RoelaTotal6", "RoelaTotal8"}, TextoSimple(Pesos(m.total)));
}

} // namespace

QString LlenarBandaDeCupon(const ElementosDePlantilla &e, const CuponAImprimir &c)
{
    // The four steps write different elements; Rapipago stands last because its digits are the
    // result.
    LlenarImportes(e, c);
    LlenarDeudaDetallada(e, c);
    LlenarRoela(e, c);
    return LlenarRapipago(e, c);
}
