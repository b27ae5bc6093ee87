/*
 * Holds the calculation of the second amount, the text of an expense column and a strict reader of
 * whole numbers. The functions keep no state, so they can be called in any order. They share
 * helpers with ReglasDeRedes in both directions: the column text uses its NumeroSignificativo, and
 * its ConvenioEntero uses NumeroEntero.
 */
#include "quor/slips/redes/ReglasBanelco.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "quor/foundation/datos/Redondeo.h"

#include <cmath>

SegundoVencimiento SegundoImporteBanelco(const SumasDeBoleta &sumas, double primerImporte, bool noMenorQueElPrimero,
                                         const ContextoDeBoletas &contexto)
{
    SegundoVencimiento segundo = RecargoSobreCapital(sumas, primerImporte, contexto);
    // The floor comes before the rounding, so the rounding has the last word on the amount.
    if (noMenorQueElPrimero && segundo.importe < primerImporte)
        segundo.importe = primerImporte;
    if (contexto.redondeo.redondear)
        segundo.importe = RedondearImporte(segundo.importe, contexto.redondeo);
    return segundo;
}

QString TextoColumnaDetallada(const QString &descripcion, bool fija, double coeficiente, double prorrateado)
{
    if (!fija)
        return descripcion;
    return descripcion + QStringLiteral(" (") + QString::number(coeficiente * 100, 'f', 3)
        + QStringLiteral("% de $ ") + NumeroSignificativo(prorrateado, 8) + QLatin1Char(')');
}

std::optional<qint64> NumeroEntero(const QString &texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valor) || valor != std::trunc(valor) || std::fabs(valor) > 9e15)
        return std::nullopt;
    return qint64(valor);
}
