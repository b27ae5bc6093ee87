/*
 * Builds the Bapro slips as a model of amounts, codes and texts by element name. The kind of slip
 * decides whether the surcharge is taken before or after rounding the total, and whether a total
 * of 0 or less still gets words and a code. Bapro2 adds a second block for paying the month's
 * expense alone, which depends on the final total and so is filled at the end.
 */
#include "quor/slips/redes/ModeloBapro.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/Redondeo.h"

namespace {

QString CodigoConDigito(const DatosDeBoleta &d, const ContextoDeBoletas &contexto, double importe1,
                        const SegundoVencimiento &segundo)
{
    // The check digit is worked out over the whole code and then appended to it.
    const QString codigo = CodigoBAPRO(ConvenioEntero(contexto), d.propietario, d.planilla, importe1, contexto.vence,
                                       segundo.importe, segundo.fecha);
    return codigo + DigitoVerificadorBAPRO(codigo);
}

// This entry of `textos` is a flag and not a printed text: "1" when the block shows, empty when it
// does not.
const QString kSoloExpensa = QStringLiteral("SoloExpensa");

// The block of the month's expense alone: its amounts, code and captions, or all empty.
void BloqueSoloExpensa(ModeloDeBoleta &b, const ContextoDeBoletas &contexto)
{
    const DatosDeBoleta &d = b.datos;
    const bool redondea = contexto.redondeo.redondear;
    double e1 = d.totalExpe;
    // The surcharge is taken on the unrounded expense; both amounts are rounded afterwards, and
    // only when the expense is positive.
    SegundoVencimiento e2 = RecargoSobreTotal(d.totalExpe, contexto);
    if (redondea && e1 > 0) {
        e1 = RedondearImporte(e1, contexto.redondeo);
        e2.importe = RedondearImporte(e2.importe, contexto.redondeo);
    }
    QMap<QString, QString> &t = b.textos;
    // Offered only when it differs from the full total: an expense of 1000 with a total of 1000
    // leaves the block empty, with a total of 1500 it shows. Comparing whole ten-thousandths keeps
    // tiny floating-point differences from counting.
    const bool muestra = Dinero::ADiezmilesimos(e1) != Dinero::ADiezmilesimos(b.total);
    t[kSoloExpensa] = muestra ? QStringLiteral("1") : QString();
    const QString codigo = muestra ? CodigoConDigito(d, contexto, e1, e2) : QString();
    t[QStringLiteral("QRLabelSoloExpensa")] = muestra ? QStringLiteral("SOLO LA EXPENSA DEL MES") : QString();
    t[QStringLiteral("QRLabelSoloImportes")] = muestra ? QStringLiteral("Importe:\nImporte con recargo:") : QString();
    t[QStringLiteral("QRLabelImporte3")] = muestra ? TextoMoneda(e1) : QString();
    t[QStringLiteral("QRLabelImporte4")] = muestra ? TextoMoneda(e2.importe) : QString();
    t[QStringLiteral("QRLabelCodeBarNro2")] = codigo;
    t[QStringLiteral("QRLabelCodeBar2")] = codigo;
}

} // namespace

bool MuestraSoloExpensa(const ModeloDeBoleta &boleta)
{
    // A missing key reads as an empty string, so slips that never fill the block answer false.
    return !boleta.textos.value(kSoloExpensa).isEmpty();
}

ModeloDeBoleta ModeloBapro(SlipBapro tipo, const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarConSaldos(d, contexto);
    b.total = b.sumas.total;
    const bool redondea = contexto.redondeo.redondear && b.total > 0;
    SegundoVencimiento segundo;
    if (tipo == SlipBapro::Bapro2) {
        // The surcharge is taken on the total before rounding, and rounded afterwards.
        segundo = RecargoSobreTotal(b.total, contexto);
        if (redondea) {
            const Redondeo r = RedondeoDeEdificio(b.total, contexto);
            // The rounding line shows only when rounding really changed the total; an amount that
            // was already round gets none.
            b.conRedondeo = r.total != b.total;
            b.redondeo = r.diferencia;
            b.total = r.total;
        }
        if (contexto.redondeo.redondear && segundo.importe > 0)
            segundo.importe = RedondearImporte(segundo.importe, contexto.redondeo);
    } else {
        if (redondea) {
            // For the other kinds the first amount is rounded before the surcharge is taken on it,
            // and the second is not rounded again here.
            const Redondeo r = RedondeoAPesoEntero(b.total);
            b.conRedondeo = r.total != b.total;
            b.redondeo = r.diferencia;
            b.total = r.total;
        }
        segundo = RecargoSobreTotal(b.total, contexto);
    }
    b.negativo = b.total < 0;
    b.importe1 = b.total;
    b.importe2 = segundo.importe;
    b.vencimiento1 = contexto.vence;
    b.vencimiento2 = segundo.fecha;
    b.textoImporte1 = TextoMoneda(b.importe1);
    b.textoImporte2 = TextoMoneda(b.importe2);
    const bool soloPositivo = tipo == SlipBapro::Bapro4;
    // They differ at exactly 0: Bapro4 passes false for it, the other kinds true.
    b.letras = LetrasDeBoleta(b.total, soloPositivo ? b.total > 0 : b.total >= 0);
    // The owners' and operators' slips always carry their code, a credit coded as nothing to pay
    // (the builder takes an amount below 0 as 0): the counter reads the slip by it.
    if (!soloPositivo || b.total > 0)
        b.codigo = CodigoConDigito(d, contexto, b.importe1, segundo);

    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRLabelTotal")] = TextoMoneda(std::abs(b.total));
    // The two labels differ for a credit: with a total of -50 QRLabelTotal prints 50 and
    // QRLabelTotal2 asterisks, which a total of 0 gets as well.
    t[QStringLiteral("QRLabelTotal2")] = b.total > 0 ? TextoMoneda(b.total) : QString::fromLatin1(kAsteriscosLetras);
    t[QStringLiteral("QRLabelImporte1")] = b.textoImporte1;
    t[QStringLiteral("QRLabelImporte2")] = b.textoImporte2;
    t[QStringLiteral("QRLabelRedondeoTitle")] = b.conRedondeo ? QStringLiteral("Redondeo") : QString();
    t[QStringLiteral("QRLabelRedondeo")] = b.conRedondeo ? TextoNumero(b.redondeo) : QString();
    t[QStringLiteral("LabelMonto1")] = b.letras;
    t[QStringLiteral("QRLabelCodeBarNro")] = b.codigo;
    t[QStringLiteral("QRLabelCodeBar")] = b.codigo;
    // Has to wait until b.total is rounded, because the block compares the expense with it.
    if (tipo == SlipBapro::Bapro2)
        BloqueSoloExpensa(b, contexto);
    if (tipo == SlipBapro::Bapro3)
        t[QStringLiteral("QRLabelDetallesDeGastos")] = d.detalleGastos;
    return b;
}
