/*
 * Works out the amounts of one slip band and leaves them in the band's `v`, where the filling
 * steps read them. SumarOtrosSaldos gives the debt of the other accounts, CalcularBase adds it to
 * the row's subtotal, and CalcularTotales turns that base into surcharged, rounded and
 * commissioned totals, so they run in that order. Money is added and compared as whole
 * ten-thousandths, which keeps binary fractions out of the sums.
 */
#include "quor/slips/plantillas/CalculoDeBanda.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "common/Dinero.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"


namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

qint64 Diez(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

double Importe(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

bool Marcada(const db::Table &saldos)
{
    const db::Field *boleta = saldos.findField(q("BOLETA"));
    return boleta && boleta->value().toBool();
}

// The debt of the owner's other accounts due the same day whose balance row is marked for the slip.
qint64 DeudaDeOtrasCuentas(const BandaDeBoleta &b)
{
    db::Table *saldos = b.tablas.Saldos;
    if (!saldos)
        return 0;
    const db::Table::Bookmark donde = saldos->bookmark();
    qint64 suma = 0;
    for (const LiquidacionDeOtraCuentaDeBanda &fila : b.otrasLiquidaciones()) {
        // The mark is read from the row that locate has just found, so the search has to come
        // first in the condition. A liquidation without a balance row, or with an unmarked one,
        // adds nothing.
        if (!saldos->locate(q("PROPIETARI;CUENTA"), {double(b.propietario()), fila.cuenta}) || !Marcada(*saldos))
            continue;
        suma += Diez(fila.totalExpe) + Diez(fila.saldoAnte) + Diez(fila.intereses) + Diez(fila.gastosExt);
    }
    // The balance band and the payment codes read the template's balance row of the slip.
    saldos->gotoBookmark(donde);
    return suma;
}

} // namespace

double SumarOtrosSaldos(BandaDeBoleta &b)
{
    if (!b.elementos.existe("LabelOtrosSaldos"))
        return 0;
    qint64 suma = 0;
    if (b.contexto.cuenta == 0) {
        if (db::Table *hoja = b.tablas.CtaEdificio)
            hoja->locate(q("EDIFICIO;PLANILLA;CUENTA"), {b.contexto.edificio, b.contexto.planilla, b.contexto.cuenta});
        suma = DeudaDeOtrasCuentas(b);
    }
    PonerEnTodos(b.elementos, {"LabelOtrosSaldos", "LabelOtrosSaldos2", "LabelOtrosSaldos3"},
                 suma ? NumeroDePlantilla(Importe(suma)) : q("0.00"));
    return Importe(suma);
}

void CalcularBase(BandaDeBoleta &b, double otrosSaldos)
{
    b.v.TotalBase = Importe(Diez(b.importe("SUBTOTAL")) + Diez(otrosSaldos));
}

void CalcularTotales(BandaDeBoleta &b)
{
    ImportesDeBanda &v = b.v;
    // Not negative, because vence2() falls back to the first date when the second is earlier;
    // equal dates give 0.
    v.Dias = int(b.vence1().daysTo(b.vence2()));
    v.Tasa = Dinero::RedondearDiezmilesimos(b.contexto.intxexp);
    // The second-date amounts start from figures the building has not rounded yet. Taken further
    // down, the surcharge would be worked out on an already rounded amount.
    v.Total2 = Recargo(v.TotalBase, v.Dias, v.Tasa);
    v.Expensa1 = Dinero::RedondearDiezmilesimos(b.importe("TOTAL_EXPE"));
    v.Expensa2 = Recargo(v.Expensa1, v.Dias, v.Tasa);

    // Owner 12034 in building 12 gives 12034 - 12 x 1000 = 34, the unit passed to the building's
    // rounding.
    v.Unidad = b.propietario() - b.entero("EDIFICIO") * 1000;
    const int unidad = int(v.Unidad);
    v.Total1 = Dinero::RedondearCentavos(b.dm.RedondearExpensa(unidad, v.TotalBase));
    v.Total2 = b.dm.RedondearExpensa(unidad, v.Total2);
    v.TotalBase = Dinero::RedondearCentavos(v.TotalBase);
    // Taken before the commission is added, so it holds the rounding alone: a base of 1500.37
    // brought to 1500.00 gives -0.37.
    v.DiferenciaRedondeo = float(Importe(Diez(v.Total1) - Diez(v.TotalBase)));
    v.Expensa1 = b.dm.RedondearExpensa(unidad, v.Expensa1);
    v.Expensa2 = b.dm.RedondearExpensa(unidad, v.Expensa2);

    const double comision = Dinero::RedondearDiezmilesimos(b.contexto.comision);
    // The rate is raised by itself once: 3 percent becomes 3 x (3 / 100 + 1) = 3.09.
    v.TasaComision = Dinero::RedondearDiezmilesimos(
        static_cast<double>(static_cast<long double>(comision) * (static_cast<long double>(comision) / 100 + 1)));
    v.MontoMinimo = Dinero::RedondearDiezmilesimos(b.contexto.montoMinimo);
    v.ComisionMinima = Dinero::RedondearDiezmilesimos(b.contexto.comisionMinima);
    const auto comisionDe = [&v](double total) {
        if (v.TasaComision == 0)
            return 0.0;
        // A total equal to the minimum still takes the fixed commission; the percentage starts
        // above it.
        return Diez(v.MontoMinimo) >= Diez(total) ? v.ComisionMinima : Porcentaje(total, v.TasaComision);
    };
    v.Comision1 = comisionDe(v.Total1);
    v.Comision2 = comisionDe(v.Total2);
    // The first total decides for both dates: at 1.00 or less the second takes no commission
    // either, and both commissions go back to 0 for the elements filled later.
    if (Diez(v.Total1) > Diez(1.00)) {
        v.Total1 = Importe(Diez(v.Total1) + Diez(v.Comision1));
        v.Total2 = Importe(Diez(v.Total2) + Diez(v.Comision2));
    } else {
        v.Comision1 = v.Comision2 = 0;
    }
}
