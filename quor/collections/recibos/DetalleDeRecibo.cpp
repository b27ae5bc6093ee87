/*
 * Works out a receipt's detail lines and its two totals from one liquidation row. Amounts are
 * turned into whole ten-thousandths before they are added or compared, and go back to `double` for
 * the surcharge, the rounding and the printed text.
 */
#include "quor/collections/recibos/DetalleDeRecibo.h"

#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"

#include "common/Dinero.h"

namespace {

qint64 Diez(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

double Importe(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

qint64 Redondeado(qint64 total, const ReglaDeRedondeo &regla)
{
    return Diez(RedondearImporte(Importe(total), regla));
}

} // namespace

DetalleDeRecibo CalcularDetalleDeRecibo(const LiquidacionDeRecibo &l)
{
    DetalleDeRecibo d;
    // Adds to both lists at once, so a text and its amount share the same index.
    const auto linea = [&d](const QString &texto, qint64 importe) {
        d.textos << texto;
        d.montos << NumeroDePlantilla(Importe(importe));
    };
    const qint64 saldoAnte = Diez(l.saldoAnte), intereses = Diez(l.intereses), gastos = Diez(l.gastosExt);
    if (saldoAnte > 0)
        linea(QStringLiteral("Deuda"), saldoAnte);
    else if (saldoAnte < 0)
        linea(QStringLiteral("Saldo a favor"), saldoAnte);
    if (intereses > 0)
        linea(QStringLiteral("Intereses"), intereses);
    for (qsizetype i = 0; i < l.titulos.size() && i < l.columnas.size(); ++i)
        if (!l.titulos.at(i).isEmpty() && Diez(l.columnas.at(i)) != 0)
            linea(l.titulos.at(i), Diez(l.columnas.at(i)));
    if (gastos > 0)
        linea(QStringLiteral("Gastos particulares"), gastos);

    // With a previous balance of 100, an expensa of 50 and interest of 5, `capital` is 1,500,000
    // and `sinRedondeo` 1,550,000; the surcharge applies to the former only.
    const qint64 capital = saldoAnte + Diez(l.totalExpe);
    const qint64 sinRedondeo = capital + intereses + gastos;
    d.total1 = sinRedondeo;
    d.total2 = Diez(Recargo(Importe(capital), l.dias, Dinero::RedondearDiezmilesimos(l.tasa))) + intereses + gastos;
    if (l.redondeo.redondear) {
        d.total1 = Redondeado(d.total1, l.redondeo);
        d.total2 = Redondeado(d.total2, l.redondeo);
        // The difference keeps its sign: 1,234.30 rounded to 1,234.00 gives a line of -3,000
        // ten-thousandths.
        if (d.total1 != sinRedondeo)
            linea(QStringLiteral("Redondeo"), d.total1 - sinRedondeo);
    }
    return d;
}
