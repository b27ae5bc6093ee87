/*
 * Works out a slip's figures and texts from its data and the run's context. The functions keep no
 * state between calls, and a layout combines those it needs. Sums are kept split into capital,
 * interest and charges because RecargoSobreCapital raises the capital alone. Roundings return the
 * new total together with the difference, which the slip can print as a line of its own.
 */
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DatosDeBoleta.h"
#include "quor/slips/CodificacionBarras.h"

#include "common/Dinero.h"
#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <cmath>

namespace {

// Sums in whole ten-thousandths, so that many small balances add up without drift.
struct Acumulador {
    qint64 total = 0, capital = 0, interes = 0, gastos = 0;

    void sumar(double t, double c, double i, double g)
    {
        total += Dinero::ADiezmilesimos(t);
        capital += Dinero::ADiezmilesimos(c);
        interes += Dinero::ADiezmilesimos(i);
        gastos += Dinero::ADiezmilesimos(g);
    }
    SumasDeBoleta sumas() const
    {
        // Filled by position: the order must match the fields of SumasDeBoleta.
        return {Dinero::DeDiezmilesimos(total), Dinero::DeDiezmilesimos(capital), Dinero::DeDiezmilesimos(interes),
                Dinero::DeDiezmilesimos(gastos)};
    }
};

// Going from 1234.56 to 1235 gives a difference of 0.44; rounding it to cents removes the binary
// residue of the subtraction.
Redondeo Diferencia(double antes, double despues)
{
    return {despues, Dinero::RedondearCentavos(despues - antes)};
}

} // namespace

double ColumnaDe(double importe)
{
    // Zero counts as a debit.
    return importe < 0 ? kColumnaHaber : kColumnaDebe;
}

double ColumnaDe(double importe, double debe, double haber)
{
    return importe < 0 ? haber : debe;
}

QString TextoSimple(double importe)
{
    return QString::number(Dinero::RedondearCentavos(importe), 'f', 2);
}

QString TextoMoneda(double importe)
{
    return ImporteMoneda(importe, 8);
}

QString TextoNumero(double importe)
{
    return FormatearImporte(importe);
}

SumasDeBoleta SumarConSaldos(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    Acumulador a;
    a.sumar(d.subtotal, d.totalExpe + d.saldoAnte, d.intereses, d.gastosExt);
    // Balances of other accounts join only in a run for account 0.
    if (contexto.cuenta == 0)
        for (const SaldoDeOtraCuenta &s : d.otrasCuentas)
            a.sumar(s.total, s.saldoE, s.saldoI, s.saldoG);
    return a.sumas();
}

SumasDeBoleta SumarLiquidaciones(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    Acumulador a;
    // With an account above 0 in either place, the row's own amounts are the whole sum. Otherwise
    // only `otrasLiquidaciones` counts, and an empty list gives zeros.
    if (d.cuenta > 0 || contexto.cuenta > 0) {
        a.sumar(d.subtotal, d.totalExpe + d.saldoAnte, d.intereses, d.gastosExt);
        return a.sumas();
    }
    for (const LiquidacionDeOtraCuenta &l : d.otrasLiquidaciones) {
        a.sumar(l.subtotal, 0, l.intereses, l.gastosExt);
        // The two parts of the capital are converted one by one, hence the 0 passed to `sumar`
        // above.
        a.capital += Dinero::ADiezmilesimos(l.totalExpe) + Dinero::ADiezmilesimos(l.saldoAnte);
    }
    return a.sumas();
}

double Comision(double importe, const ContextoDeBoletas &c)
{
    // The minimum applies both without a rate and below `montoMinimo`. From there up, a rate of 2
    // on 1000 gives 20, and a negative rate gives no commission.
    if (c.comision == 0 || importe < c.montoMinimo)
        return c.comisionMinima;
    if (c.comision > 0)
        return importe * c.comision / 100;
    return 0;
}

Redondeo RedondeoDeEdificio(double total, const ContextoDeBoletas &contexto)
{
    return Diferencia(total, RedondearImporte(total, contexto.redondeo));
}

Redondeo RedondeoDeUnidad(qint64 numero, double total, const ContextoDeBoletas &contexto)
{
    return Diferencia(total, RedondearExpensa(int(numero), total, contexto.redondeo));
}

Redondeo RedondeoAPesoEntero(double total)
{
    // Four decimals first, so that a total of 100.00000001 counts as whole and doesn't go up to
    // 101.
    const double cuatro = Dinero::RedondearDiezmilesimos(total);
    if (cuatro == std::trunc(cuatro))
        return {total, 0};
    // A positive total with cents goes up to the next peso: 1234.56 becomes 1235.
    return Diferencia(total, std::trunc(cuatro + 1));
}

SegundoVencimiento RecargoSobreCapital(const SumasDeBoleta &s, double primerImporte, const ContextoDeBoletas &c)
{
    // Without a later second date, the first amount and date are given back unchanged.
    if (!c.vence2.isValid() || !c.vence.isValid() || c.vence2 <= c.vence)
        return {primerImporte, c.vence};
    // `intxexp` is a percentage per 30 days: 3 over 10 days gives 0.01, so capital 1000 with 50 of
    // interest and 20 of charges comes to 1080.
    const double i = c.intxexp / 100 * double(c.vence.daysTo(c.vence2)) / 30;
    return {s.capital * (1 + i) + s.interes + s.gastos, c.vence2};
}

// Unlike RecargoSobreCapital, the surcharge falls on the whole total: 1000 at 3 over 10 days gives
// 1010. With no valid first date the days are 0 and the total stays as it is.
SegundoVencimiento RecargoSobreTotal(double total, const ContextoDeBoletas &c)
{
    const QDate fecha = c.vence2.isValid() && c.vence2 >= c.vence ? c.vence2 : c.vence;
    const double dias = c.vence.isValid() ? double(c.vence.daysTo(fecha)) : 0;
    return {(dias * c.intxexp / 100 / 30 + 1) * total, fecha};
}

namespace {

QString Letras(double total)
{
    TLetras letras;
    letras.Moneda = QStringLiteral("Pesos");
    letras.Centavos = QStringLiteral("ctvs.");
    letras.Numero = total;
    return letras.Texto();
}

} // namespace

QString LetrasDeBoleta(double total, bool mostrar)
{
    return mostrar ? Letras(total).toUpper() : QString::fromLatin1(kAsteriscosLetras);
}

QString LetrasDeBoletaSinAcentosEnMayuscula(double total, bool mostrar)
{
    if (!mostrar)
        return QString::fromLatin1(kAsteriscosLetras);
    QString texto = Letras(total);
    // Only a to z change, so an "ó" stays lowercase where toUpper would give "Ó".
    for (QChar &c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return texto;
}

QString NumeroDeRecibo(qint64 edificio, qint64 recibo)
{
    return CompletarCeros(QString::number(edificio), 4) + QStringLiteral(" - ")
        + CompletarCeros(QString::number(recibo), 8);
}

QString EtiquetaPeriodo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto)
{
    // A previous balance of 1 or less, credits included, still prints the period's description.
    if (datos.saldoAnte > 1)
        return QStringLiteral("A cuenta de intereses, expensas, multas y otros conceptos adeudados.");
    return contexto.descripcion;
}

QString CodigoPar(const QString &codigo)
{
    if (codigo.isEmpty() || codigo.size() % 2 == 0)
        return codigo;
    // Interleaved 2 of 5 encodes digits in pairs, so "123" becomes "0123".
    return QLatin1Char('0') + codigo;
}

QString TextoI25(const QString &codigo)
{
    if (codigo.isEmpty())
        return {};
    return QString::fromLatin1(CodificarI25(CodigoPar(codigo)));
}

QString TextoCode128(const QString &codigo)
{
    if (codigo.isEmpty())
        return {};
    // The code goes on as it comes, without the leading zero TextoI25 may add; ModeloDeBoleta
    // holds `codigo` with an even count.
    return QString::fromLatin1(CodificarCode128C(codigo));
}
