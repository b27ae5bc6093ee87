/*
 * Builds the figures of six slip layouts that share one calculation and differ in commission, code
 * and a few texts. The sums with the other accounts are rounded first, then each due amount gets
 * its commission, and the finished amounts and dates are coded. The model is filled in that order
 * because later steps read what earlier ones left in it. A negative total takes a separate branch
 * that blanks or masks the amounts and leaves the code empty.
 */
#include "quor/slips/redes/ModeloRedConSaldos.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasDeRedes.h"

namespace {

// Both due amounts go through this choice, so one slip never mixes the compound and the plain
// commission.
double ComisionDe(RedConSaldos red, double importe, const ContextoDeBoletas &contexto)
{
    if (red == RedConSaldos::PF3 || red == RedConSaldos::Ripsa2)
        return ComisionCompuesta(importe, contexto);
    return Comision(importe, contexto);
}

// Reads the amounts and dates out of the model, so importe1, importe2 and both due dates must be
// set before the call. Only the Rapipago code also takes the row's planilla.
QString Codigo(RedConSaldos red, const ModeloDeBoleta &b, const ContextoDeBoletas &contexto)
{
    const DatosDeBoleta &d = b.datos;
    if (red == RedConSaldos::RP2)
        return CodigoRapipago(ConvenioEntero(contexto), d.edificio, d.numero, d.planilla, b.importe1, b.vencimiento1,
                              b.importe2, b.vencimiento2);
    return CodigoPagoFacil(ConvenioEntero(contexto), d.edificio, d.numero, b.importe1, b.vencimiento1, b.importe2,
                           b.vencimiento2);
}

} // namespace

ModeloDeBoleta ModeloRedConSaldos(RedConSaldos red, const DatosDeBoleta &datos, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = datos;
    b.sumas = SumarConSaldos(datos, contexto);
    b.total = b.sumas.total;
    // Rounds to whole pesos whatever kind of rounding the building has set. Totals of 0 or below
    // are left as they are.
    if (contexto.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoAPesoEntero(b.total);
        b.conRedondeo = r.total != b.total;
        b.redondeo = r.diferencia;
        b.total = r.total;
    }
    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRLabelRedondeoTitle")] = b.conRedondeo ? QStringLiteral("Redondeo") : QString();
    t[QStringLiteral("QRLabelRedondeo")] = b.conRedondeo ? TextoNumero(b.redondeo) : QString();
    // Everything from here on uses the rounded total, so words, captions and commission agree with
    // the amount charged.
    b.negativo = b.total < 0;
    b.letras = LetrasDeBoleta(b.total, !b.negativo);
    t[QStringLiteral("LabelMonto1")] = b.letras;
    t[QStringLiteral("QRLabelTotal")] = TextoMoneda(std::abs(b.total));
    // A total of 0 prints asterisks here although it counts as not negative and still goes through
    // the branch that fills the due amounts.
    t[QStringLiteral("QRLabelTotal2do")] = b.total > 0 ? TextoMoneda(b.total) : QString::fromLatin1(kAsteriscosLetras);
    t[QStringLiteral("QRLabelSubTotal")] = TextoMoneda(b.total);
    t[QStringLiteral("QRLabelCPLoca")] = datos.localidadPostal();
    b.vencimiento1 = contexto.vence;

    if (!b.negativo) {
        b.comision1 = ComisionDe(red, b.total, contexto);
        b.importe1 = b.total + b.comision1;
        // The sums still hold the unrounded parts; only the first amount passed along is rounded.
        const SegundoVencimiento segundo = RecargoSobreCapital(b.sumas, b.total, contexto);
        b.comision2 = ComisionDe(red, segundo.importe, contexto);
        b.importe2 = segundo.importe + b.comision2;
        b.vencimiento2 = segundo.fecha;
        b.textoImporte1 = TextoMoneda(b.importe1);
        b.textoImporte2 = TextoMoneda(b.importe2);
        // Rapipago leaves out a commission of 0 together with its text, each due date on its own;
        // the other layouts print the zero. The caption follows the first commission only.
        const bool comision1 = red != RedConSaldos::RP2 || b.comision1 > 0;
        const bool comision2 = red != RedConSaldos::RP2 || b.comision2 > 0;
        t[QStringLiteral("QRLabel71")] = comision1 ? QStringLiteral("Gastos cobranza:") : QString();
        t[QStringLiteral("QRLabelComision")] = comision1 ? TextoMoneda(b.comision1) : QString();
        t[QStringLiteral("QRLabelSubtotal2")] = TextoMoneda(segundo.importe);
        t[QStringLiteral("QRLabelComision2")] = comision2 ? TextoMoneda(b.comision2) : QString();
        bool conCodigo = datos.subtotal > 0;
        // Here the legal text withholds the code while the amounts still print.
        if (red == RedConSaldos::Ripsa2)
            conCodigo = conCodigo && !SinCodigoPorJuicio(datos.textoLega);
        if (conCodigo)
            b.codigo = CodigoPar(Codigo(red, b, contexto));
    } else {
        b.textoImporte1 = b.textoImporte2 = QString::fromLatin1(kAsteriscosImporte);
        // The caption stays with no figure beside it, in contrast to the Rapipago case above.
        t[QStringLiteral("QRLabel71")] = QStringLiteral("Gastos cobranza:");
        t[QStringLiteral("QRLabelComision")] = QString();
        t[QStringLiteral("QRLabelSubtotal2")] = QString();
        t[QStringLiteral("QRLabelComision2")] = QString();
        // Blanks the subtotal set earlier for these two layouts; the others keep the negative
        // figure.
        if (red == RedConSaldos::PF3 || red == RedConSaldos::Ripsa2)
            t[QStringLiteral("QRLabelSubTotal")] = QString();
    }
    t[QStringLiteral("QRLabelTotal1")] = t[QStringLiteral("QRLabelTotal3")] = b.textoImporte1;
    t[QStringLiteral("QRLabelTotal2")] = t[QStringLiteral("QRLabelTotal4")] = b.textoImporte2;
    t[QStringLiteral("QRCodeBar")] = b.codigo;

    if (red == RedConSaldos::Ripsa2) {
        // Needs both a missing code and the full word: "Juicio" prints the legend, while "JU 12"
        // loses the code without printing it. A negative unit with that word gets it too, since
        // its code is also empty.
        const bool juicio = b.codigo.isEmpty() && UnidadEnJuicio(datos.textoLega);
        t[QStringLiteral("QRLabelUnidadEnJuicio")] = juicio ? QStringLiteral("UNIDAD EN JUICIO") : QString();
        t[QStringLiteral("QRLabelDetallesDeGastos")] = datos.detalleGastos;
        // Only the first four expense columns are shown, so coef must hold at least four entries.
        t[QStringLiteral("QRLabelCoeficientes")] =
            TextoCoeficientes({datos.coef[0], datos.coef[1], datos.coef[2], datos.coef[3]}, contexto.totalColHoja);
    }
    return b;
}
