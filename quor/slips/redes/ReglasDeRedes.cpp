/*
 * Holds the commission, surcharge, legal-text and number rules that the network slips call while
 * filling their models. The functions read only their arguments and the context and change
 * neither, so call order does not matter.
 */
#include "quor/slips/redes/ReglasDeRedes.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasBanelco.h"

#include "quor/foundation/utiles/UtilesImportes.h"

double ComisionCompuesta(double importe, const ContextoDeBoletas &contexto)
{
    const double c = contexto.comision;
    // An amount equal to the minimum already pays the compound rate; below it, or with no positive
    // rate, the plain rule decides.
    if (c > 0 && !(importe < contexto.montoMinimo))
        return importe * c * (c / 100 + 1) / 100;
    return Comision(importe, contexto);
}

SegundoVencimiento RecargoPF4(const SumasDeBoleta &sumas, double total, bool enJuicio,
                              const ContextoDeBoletas &contexto)
{
    // Equal dates do not count as later, so the day count below is at least 1.
    const bool posterior = contexto.vence.isValid() && contexto.vence2.isValid() && contexto.vence2 > contexto.vence;
    if (!posterior)
        return {total, contexto.vence};
    if (enJuicio)
        return {total, contexto.vence2};
    // The rate is for 30 days: capital 1,000.00 at 3 for 10 days gives 1,000 × (1 + 0.045 × 10 /
    // 30) = 1,015.00, to which interest and charges are added unraised.
    const double dias = double(contexto.vence.daysTo(contexto.vence2));
    return {sumas.capital * (1 + contexto.intxexp * 1.5 / 100 * dias / 30) + sumas.interes + sumas.gastos,
            contexto.vence2};
}

bool SinCodigoPorJuicio(const QString &textoLegal)
{
    return textoLegal.left(2).toUpper() == QLatin1String("JU");
}

bool UnidadEnJuicio(const QString &textoLegal)
{
    return textoLegal.toUpper() == QLatin1String("JUICIO");
}

QString NumeroSignificativo(double valor, int digitos)
{
    // Going through text does the rounding: 1234567.891 at 8 digits becomes 1234567.9 and prints
    // as 1,234,567.90.
    return FormatearImporte(QString::number(valor, 'g', digitos).toDouble());
}

QString TextoCoeficientes(const std::array<double, 4> &coeficientes, const std::array<double, 4> &totales)
{
    QString texto;
    for (std::size_t n = 0; n < 4; ++n) {
        if (n > 0 && totales[n] == 0)
            continue;
        texto += NumeroSignificativo(coeficientes[n] * 100, 5) + QStringLiteral("% ($ ")
            + NumeroSignificativo(totales[n], 8) + QStringLiteral(") ");
    }
    return texto;
}

qint64 ConvenioEntero(const ContextoDeBoletas &contexto)
{
    return NumeroEntero(contexto.convenio).value_or(0);
}
