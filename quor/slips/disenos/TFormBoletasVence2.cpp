/*
 * Extends the default slip with a second due date at three points: modelo works out the later
 * amount, reporte adds the captions and fields, and llenar writes the texts. The last two walk the
 * same table, kVencimientos, so a field added there is both drawn and filled. llenar expects a
 * report made by this class's reporte, since the names it writes to are created there.
 */
#include "quor/slips/disenos/TFormBoletasVence2.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/HojaDeBoleta.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// Where the two due amounts print: beside the total, on the owner's receipt (side by side) and
// on the two receipts for the office (one under the other); footer band, millimetres.
const struct {
    // dx and dy shift the second date from the first: 60 + 23 puts it at 83 on the same row, while
    // 139 + 7 puts it at 146 below.
    const char *primero, *segundo;
    double left, top, dx, dy;
} kVencimientos[] = {{"QRLabelTotal1", "QRLabelTotal2", 60, 1.6, 23, 0},
                     {"QRLabelTotal3", "QRLabelTotal4", 140, 52, 23, 0},
                     {"QRLabelTotal5", "QRLabelTotal6", 34.1, 139, 0, 7},
                     {"QRLabelTotal7", "QRLabelTotal8", 138, 139, 0, 7}};

} // namespace

void TFormBoletasVence2::redondearYEscribir(ModeloDeBoleta &b, const ContextoDeBoletas &c) const
{
    // Zero and credit totals are left unrounded. The total is replaced before the words are
    // written, so the words state the rounded amount.
    if (c.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoDeEdificio(b.total, c);
        b.total = r.total;
        b.redondeo = r.diferencia;
        b.conRedondeo = r.diferencia != 0;
    }
    b.letras = LetrasDeBoleta(b.total, b.total > 0);
}

ModeloDeBoleta TFormBoletasVence2::modelo(const DatosDeBoleta &d, const ContextoDeBoletas &c) const
{
    ModeloDeBoleta b = TFormBoletas::modelo(d, c);
    SegundoVencimiento segundo = RecargoSobreCapital(b.sumas, b.total, c);
    // The surcharge produces a new amount, so it is rounded separately from the total.
    if (c.redondeo.redondear)
        segundo.importe = RedondearImporte(segundo.importe, c.redondeo);
    b.importe2 = segundo.importe;
    b.vencimiento2 = segundo.fecha;
    // Both texts test the first total, so a slip with nothing to pay shows asterisks at both
    // dates, even though importe2 still holds a number.
    b.textoImporte1 = b.total > 0 ? TextoMoneda(b.total) : q(kAsteriscosLetras);
    b.textoImporte2 = b.total > 0 ? TextoMoneda(b.importe2) : q(kAsteriscosLetras);
    return b;
}

report::Report TFormBoletasVence2::reporte(const ContextoDeBoletas &c) const
{
    report::Report r = TFormBoletas::reporte(c);
    // The result of findBand is used unchecked: the base layout must keep a band named
    // DetailBand1. h edits that band in place, inside r.
    HojaDeBoleta h(*r.findBand(q("DetailBand1")));
    for (const auto &v : kVencimientos) {
        h.rotulo("1er. Vencimiento", v.left, v.top, 22, 7, true);
        h.dato(v.primero, v.left, v.top + 3.5, 22, 7, true);
        h.rotulo("2do. Vencimiento", v.left + v.dx, v.top + v.dy, 22, 7, true);
        h.dato(v.segundo, v.left + v.dx, v.top + v.dy + 3.5, 22, 7, true);
    }
    return r;
}

void TFormBoletasVence2::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &r) const
{
    TFormBoletas::llenar(b, c, r);
    for (const auto &v : kVencimientos) {
        Poner(r, q(v.primero), b.textoImporte1);
        Poner(r, q(v.segundo), b.textoImporte2);
    }
}
