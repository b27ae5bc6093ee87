/*
 * Builds the two Banelco slips as a model of amounts, codes and texts by element name. Each layout
 * first works out its own lines, sums and rounded first total, and gets the second amount from
 * SegundoImporteBanelco. Both then end in the shared Cobro, which derives the words, codes, labels
 * and debt line from that total, so the total must be final by then.
 */
#include "quor/slips/redes/ModeloBanelco.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ArchivoDeDeuda.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/LineasDeCuenta.h"
#include "quor/slips/redes/ReglasBanelco.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/Redondeo.h"

#include <QStringList>

#include <cmath>

namespace {

void Rotulo(ModeloDeBoleta &b, const char *nombre, const QString &texto)
{
    b.textos[QString::fromLatin1(nombre)] = texto;
}

// What both layouts do once the first amount stands: the totals, the words, the codes and the
// debt line; `segundo` is the second amount already rounded.
void Cobro(ModeloDeBoleta &b, const ContextoDeBoletas &contexto, const SegundoVencimiento &segundo, qint64 banelco)
{
    const DatosDeBoleta &d = b.datos;
    b.negativo = b.total < 0;
    b.vencimiento1 = contexto.vence;
    // A credit still shows its size here, without the sign, while the two due-date amounts print
    // asterisks.
    Rotulo(b, "QRLabelTotal", TextoMoneda(std::fabs(b.total)));
    b.letras = LetrasDeBoletaSinAcentosEnMayuscula(b.total, !b.negativo);
    Rotulo(b, "LabelMonto1", b.letras);
    QString electronico;
    if (!b.negativo) {
        b.importe1 = b.total;
        b.importe2 = segundo.importe;
        b.vencimiento2 = segundo.fecha;
        b.textoImporte1 = TextoMoneda(b.importe1);
        b.textoImporte2 = TextoMoneda(b.importe2);
        // The total alone does not decide: a row with subtotal 0 and 500 owed on another account
        // prints its amounts but gets no Rapipago code.
        if (d.subtotal > 0 && !d.legales)
            b.codigo = CodigoPar(CodigoRapipago(ConvenioEntero(contexto), d.edificio, d.numero, d.planilla, b.importe1,
                                                b.vencimiento1, b.importe2, b.vencimiento2));
        // Depends only on the building having a number and the slip not being a credit, so a row
        // under legal action still gets it.
        if (banelco != 0)
            electronico = CodigoPagoElectronico(banelco, d.edificio, d.numero);
    } else {
        b.textoImporte1 = b.textoImporte2 = QString::fromLatin1(kAsteriscosImporte);
    }
    // From here on the labels are set for a credit too, with empty codes, so each name is present
    // in `textos` in either case.
    Rotulo(b, "QRLabelTotal1", b.textoImporte1);
    Rotulo(b, "QRLabelTotal2", b.textoImporte2);
    // The administration's receipt shows the legal text in place of the amounts.
    Rotulo(b, "QRLabelTotal3", d.legales ? d.textoLega : b.textoImporte1);
    Rotulo(b, "QRLabelTotal4", d.legales ? QString() : b.textoImporte2);
    Rotulo(b, "QRCodeBar", b.codigo);
    Rotulo(b, "QRLabelPE", electronico);
    Rotulo(b, "QRLabelPE2", electronico);
    Rotulo(b, "QRLabelPeriodo", EtiquetaPeriodo(d, contexto));
    // Last, because LineaDeDeuda reads the model and needs its amounts, dates and code in place.
    b.lineaDeuda = LineaDeDeuda(contexto, b);
}

void LineaDeRedondeo(ModeloDeBoleta &b, bool visible)
{
    b.conRedondeo = visible;
    Rotulo(b, "QRLabelRedondeoTitle", visible ? QStringLiteral("Redondeo") : QString());
    Rotulo(b, "QRLabelRedondeo", visible ? TextoNumero(b.redondeo) : QString());
}

// The owner's other accounts due the same day, one line per account with a subtotal.
void OtrasCuentas(ModeloDeBoleta &b, const ContextoDeBoletas &contexto)
{
    QStringList descripcion, saldo, interes, gastos, total;
    // Both the row and the run must be of account 0; otherwise the block's labels are still
    // written, but empty.
    if (b.datos.cuenta == 0 && contexto.cuenta == 0)
        for (const LiquidacionDeOtraCuenta &l : b.datos.otrasLiquidaciones) {
            if (l.cuenta == 0 || l.subtotal == 0)
                continue;
            descripcion << l.nombre;
            saldo << TextoNumero(l.saldoAnte + l.totalExpe);
            // Under legal action the text takes the place of the interest only; the line keeps its
            // other amounts.
            interes << (l.legales ? l.textoLega : TextoNumero(l.intereses));
            gastos << TextoNumero(l.gastosExt);
            total << TextoNumero(l.subtotal);
        }
    const bool titulos = !descripcion.isEmpty();
    Rotulo(b, "QRLabelTitle1", titulos ? QStringLiteral("Otras cuentas") : QString());
    Rotulo(b, "QRLabelTitle2", titulos ? QStringLiteral("Saldo") : QString());
    Rotulo(b, "QRLabelTitle3", titulos ? QStringLiteral("Intereses") : QString());
    Rotulo(b, "QRLabelTitle4", titulos ? QStringLiteral("Gastos Part.") : QString());
    // Each listed account added one entry to all five lists, so the same line of every memo
    // belongs to the same account.
    Rotulo(b, "QRMemoDescripcion", descripcion.join(QLatin1Char('\n')));
    Rotulo(b, "QRMemoSaldo", saldo.join(QLatin1Char('\n')));
    Rotulo(b, "QRMemoInteres", interes.join(QLatin1Char('\n')));
    Rotulo(b, "QRMemoGastos", gastos.join(QLatin1Char('\n')));
    Rotulo(b, "QRMemoTotal", total.join(QLatin1Char('\n')));
}

} // namespace

ModeloDeBoleta ModeloRPBanelco(const DatosDeBoleta &d, const ContextoDeBoletas &contexto, qint64 banelco)
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarLiquidaciones(d, contexto);
    OtrasCuentas(b, contexto);
    Rotulo(b, "QRLabel21", contexto.nombreHoja + QLatin1Char(' ') + contexto.descripcion);
    // Kept from before the rounding, because the second amount is worked out from this figure and
    // not from the rounded total.
    const double antes = b.sumas.total;
    b.total = antes;
    const bool redondea = contexto.redondeo.redondear && b.total > 0;
    if (redondea) {
        const Redondeo r = RedondeoDeEdificio(b.total, contexto);
        b.redondeo = r.diferencia;
        b.total = r.total;
    }
    LineaDeRedondeo(b, redondea);
    Cobro(b, contexto, SegundoImporteBanelco(b.sumas, antes, true, contexto), banelco);
    // A slip whose first amount prints asterisks offers no line.
    if (b.textoImporte1.startsWith(QLatin1Char('*')))
        b.lineaDeuda.clear();
    return b;
}

ModeloDeBoleta ModeloRPBanelco2(const DatosDeBoleta &d, const ContextoDeBoletas &contexto, qint64 banelco)
{
    ModeloDeBoleta b;
    b.datos = d;
    LineasDeCuenta lineas;
    // Columns at 0 get no line. The others are rounded to cents before they are added, so the
    // total agrees with the printed amounts.
    for (std::size_t n = 0; n < d.totalCol.size(); ++n)
        if (d.totalCol[n] != 0)
            lineas.agregarDebito(contexto.colDesc[n], Dinero::RedondearCentavos(d.totalCol[n]));
    // Must be read at this point, while the list holds nothing but the expense columns.
    const double expensas = lineas.total();
    const double anterior = Dinero::RedondearCentavos(d.saldoAnte);
    lineas.agregarPorSigno(QStringLiteral("Saldo expensa anterior"), anterior);
    const double intereses = Dinero::RedondearCentavos(d.intereses);
    lineas.agregarDebito(QStringLiteral("Intereses acumulados"), intereses);
    const double gastos = Dinero::RedondearCentavos(d.gastosExt);
    lineas.agregarPorSigno(QStringLiteral("Gastos particulares"), gastos);
    // The same debt is also kept by kind for the second amount, with the previous balance counted
    // as capital.
    qint64 capital = Dinero::ADiezmilesimos(expensas) + Dinero::ADiezmilesimos(anterior);
    qint64 interes = Dinero::ADiezmilesimos(intereses), cargos = Dinero::ADiezmilesimos(gastos);
    if (contexto.cuenta == 0)
        for (const SaldoDeOtraCuenta &s : d.otrasCuentas) {
            // The parts go in as they come while the line takes the total rounded to cents: a
            // saldoE and total of 10.004 add 100040 to the capital but 100000 to the list.
            capital += Dinero::ADiezmilesimos(s.saldoE);
            interes += Dinero::ADiezmilesimos(s.saldoI);
            cargos += Dinero::ADiezmilesimos(s.saldoG);
            lineas.agregarPorSigno(s.descripcion, Dinero::RedondearCentavos(s.total));
        }
    b.sumas = {lineas.total(), Dinero::DeDiezmilesimos(capital), Dinero::DeDiezmilesimos(interes),
               Dinero::DeDiezmilesimos(cargos)};
    b.total = lineas.total();
    if (contexto.redondeo.redondear && b.total > 0) {
        const double redondeado = RedondearImporte(b.total, contexto.redondeo);
        if (redondeado != b.total) {
            b.redondeo = Dinero::RedondearCentavos(redondeado - b.total);
            // Passed as false so that the line shows without entering the list's total. If 1234.56
            // rounds to 1235, 0.44 stands in the debits; if 1234.30 rounds to 1234, 0.30 stands in
            // the credits.
            lineas.agregarPorSigno(QStringLiteral("Redondeo"), b.redondeo, false);
            b.total = redondeado;
        }
    }
    // Unlike the other layout, the second amount here starts from the total already rounded.
    b.sumas.total = b.total;
    Rotulo(b, "QRMemoDetalles", lineas.textos());
    Rotulo(b, "QRMemoImportes", lineas.debitos());
    Rotulo(b, "QRMemoCreditos", lineas.creditos());
    // Empties the two rounding labels, since the list shows the rounding. It also sets conRedondeo
    // to false, so the next line has to follow it.
    LineaDeRedondeo(b, false);
    b.conRedondeo = b.redondeo != 0; // as a line of the list
    Cobro(b, contexto, SegundoImporteBanelco(b.sumas, b.total, false, contexto), banelco);
    return b;
}
