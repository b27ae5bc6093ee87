/*
 * Works out a coupon's amounts from its ticked items, and the wording of its surcharge. Money
 * stays in whole ten-thousandths and the rate in hundredths of a per cent, so sums are exact;
 * doubles appear only when the rate is converted and when the building's rounding rule is applied.
 */
#include "quor/slips/cupon/CalculoDeCupon.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// a / b rounded to the nearest whole number, halves to even.
qint64 DividirRedondeando(__int128 a, __int128 b)
{
    __int128 cociente = a / b;
    const __int128 resto = a % b;
    const __int128 doble = (resto < 0 ? -resto : resto) * 2;
    // The divisor must be positive. 25 / 10 is a tie on an even 2 and stays 2; 35 / 10 is a tie on
    // an odd 3 and becomes 4.
    if (doble > b || (doble == b && cociente % 2 != 0))
        cociente += a < 0 ? -1 : 1;
    return qint64(cociente);
}

} // namespace

ItemDeCupon ItemAgregado(const QString &detalle, qint64 importe)
{
    const bool interes = detalle.toUpper().contains(q("INTERES"));
    return {detalle, importe, interes ? 0 : importe, interes ? importe : 0, false};
}

bool EsCapital(const QString &detalle)
{
    const QString texto = detalle.toUpper();
    return texto.size() < 4 || texto.startsWith(q("EXP")) || texto.contains(q("EXPENSAS"));
}

qint64 TasaDeCupon(double intxexp)
{
    // Whole-number division cuts the rate, it does not round it: 2.987 is 29,870 ten-thousandths
    // and gives 298.
    return Dinero::ADiezmilesimos(intxexp) / 100;
}

// For 1,000.00 of capital at 3 % over 15 days the surcharge is 10,000,000 x 300 x 15 / 300,000 =
// 150,000, that is 15.00.
Cupon CalcularCupon(const DatosDeCupon &d)
{
    Cupon c;
    c.emitible = d.nuevo.isValid() && d.nuevo >= d.hoy && (!d.publicado.isValid() || d.nuevo >= d.publicado) && !d.legales;
    c.dias = d.publicado.isValid() && d.nuevo.isValid() ? int(qMax<qint64>(0, d.publicado.daysTo(d.nuevo))) : 0;
    for (const ItemDeCupon &item : d.items) {
        if (!item.marcado)
            continue;
        (EsCapital(item.detalle) ? c.capital : c.gastos) += item.capital;
        c.interes += item.interes;
    }
    // Capital (1/10000) x rate (1/100 %) x days / 30 / 100, in ten-thousandths.
    if (d.recargo)
        c.recargo = DividirRedondeando(__int128(c.capital) * d.tasa * c.dias, __int128(30) * 100 * 100);
    c.total = c.capital + c.interes + c.recargo + c.gastos;
    if (d.redondeo) {
        const double total = Dinero::DeDiezmilesimos(c.total);
        const double redondeado = d.regla.redondear ? RedondearExpensa(d.unidad, total, d.regla) : RedondearImporte(total, d.regla);
        const qint64 nuevoTotal = Dinero::ADiezmilesimos(redondeado);
        c.redondeo = nuevoTotal - c.total;
        c.total = nuevoTotal;
    }
    // Taken after the rounding, so the first amount absorbs it: 1,000.00 plus a surcharge of
    // 15.40, rounded to 1,015.00, leaves 999.60.
    c.primerImporte = c.total - c.recargo;
    return c;
}

QString RecargoEnRecibo(int dias)
{
    return dias == 1 ? q("Recargo por 1 día") : q("Recargo por %1 días").arg(dias);
}

QString RecargoEnBanda(int dias)
{
    if (dias == 0)
        return {};
    return dias == 1 ? q("Recargo 1 dia.") : q("Recargo %1 dias.").arg(dias);
}

QString RecargoEnDetalle(int dias)
{
    return dias == 1 ? q("Recargo 1 dia") : q("Recargo %1 dias.").arg(dias);
}
