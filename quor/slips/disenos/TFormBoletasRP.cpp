/*
 * Computes the Rapipago slip: the total, two amounts with their due dates, the payment code and
 * the debt-file line. Each step of modelo() feeds the next, from sum to rounding, commission,
 * second due date and code, so their order matters. A negative total leaves early, with neither
 * code nor debt line.
 */
#include "quor/slips/disenos/TFormBoletasRP.h"

#include "quor/slips/boletas/ArchivoDeDeuda.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/CodigosDePago.h"

#include "common/Dinero.h"

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// The other accounts' block: one line per same-date row of another account with an amount.
void OtrasCuentas(const DatosDeBoleta &d, ModeloDeBoleta &b)
{
    QStringList descripcion, saldo, interes, gastos, total;
    for (const LiquidacionDeOtraCuenta &l : d.otrasLiquidaciones) {
        // Skipping before any list grows keeps the five lists equally long, so line n of every
        // memo belongs to the same account.
        if (l.cuenta == 0 || l.subtotal == 0)
            continue;
        descripcion << l.nombre;
        saldo << TextoNumero(l.totalExpe + l.saldoAnte);
        interes << (l.legales ? l.textoLega : TextoNumero(l.intereses));
        gastos << TextoNumero(l.gastosExt);
        total << TextoNumero(l.subtotal);
    }
    b.textos[q("QRMemoDescripcion")] = descripcion.join(QLatin1Char('\n'));
    b.textos[q("QRMemoSaldo")] = saldo.join(QLatin1Char('\n'));
    b.textos[q("QRMemoInteres")] = interes.join(QLatin1Char('\n'));
    b.textos[q("QRMemoGastos")] = gastos.join(QLatin1Char('\n'));
    b.textos[q("QRMemoTotal")] = total.join(QLatin1Char('\n'));
    // A marker, not a printed text: llenar() shows the column titles when it is not empty.
    b.textos[q("Titulos")] = descripcion.isEmpty() ? QString() : q("1");
}

} // namespace

ModeloDeBoleta TFormBoletasRP::modelo(const DatosDeBoleta &d, const ContextoDeBoletas &c) const
{
    ModeloDeBoleta b;
    b.datos = d;
    // When the row or the sheet belongs to an account other than 0, the block of other accounts is
    // left out.
    const bool propia = d.cuenta > 0 || c.cuenta > 0;
    b.sumas = SumarLiquidaciones(d, c);
    if (!propia)
        OtrasCuentas(d, b);
    b.total = b.sumas.total;
    if (c.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoDeEdificio(b.total, c);
        b.total = r.total;
        b.redondeo = r.diferencia;
        b.conRedondeo = true;
    }
    // Not ">= 0" alone: a total that is no number must not reach a code either.
    b.negativo = !(b.total >= 0);
    b.letras = LetrasDeBoleta(b.total, !b.negativo);
    b.vencimiento1 = c.vence;
    if (b.negativo) {
        b.textoImporte1 = b.textoImporte2 = q(kAsteriscosImporte);
        b.vencimiento2 = c.vence2;
        return b;
    }
    b.comision1 = Comision(b.total, c);
    // The commission is worked out on the rounded total and added afterwards: 1000 with a
    // commission of 15 gives 1015.
    b.importe1 = Dinero::RedondearCentavos(b.total + b.comision1);
    SegundoVencimiento segundo = RecargoSobreCapital(b.sumas, b.total, c);
    // Keeps the second amount, before its commission, from falling below the first: with a total
    // of 1000, a 980 becomes 1000.
    if (segundo.importe < b.total)
        segundo.importe = b.total;
    b.comision2 = Comision(segundo.importe, c);
    b.importe2 = Dinero::RedondearCentavos(segundo.importe + b.comision2);
    b.vencimiento2 = segundo.fecha;
    b.textoImporte1 = TextoMoneda(b.importe1);
    b.textoImporte2 = TextoMoneda(b.importe2);
    // A row under legales, or without a positive subtotal of its own, gets no code, although its
    // amounts are still computed.
    if (d.subtotal > 0 && !d.legales)
        b.codigo = CodigoPar(CodigoRapipago(c.convenio.toLongLong(), d.edificio, d.numero, d.planilla, b.importe1,
                                            b.vencimiento1, b.importe2, b.vencimiento2));
    // Stays last because it is built from the finished model.
    b.lineaDeuda = LineaDeDeuda(c, b);
    return b;
}

QString TFormBoletasRP::archivoDeDeuda(const ContextoDeBoletas &contexto) const
{
    return ArchivoDeDeudaDeHoja(contexto);
}
