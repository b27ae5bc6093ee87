/*
 * Turns the print options, kept as texts, into numbers and a paper size, and puts them on a page
 * setup.
 */
#include "quor/liquidation/impresion/OpcionesDePagina.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

namespace {

int Entero(const QString &texto, int otro)
{
    bool ok = false;
    // Spaces around the number are dropped, but the rest must be a whole number: " 12 " gives 12,
    // while "12.5" and an empty text give `otro`.
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : otro;
}

} // namespace

OpcionesDePagina OpcionesDePagina::DeTextos(const QString &arriba, const QString &izquierda, const QString &abajo,
                                            const QString &derecha, const QString &pie, const QString &papel)
{
    OpcionesDePagina o;
    o.arriba = Entero(arriba, 10);
    o.izquierda = Entero(izquierda, 10);
    o.abajo = Entero(abajo, 10);
    o.derecha = Entero(derecha, 10);
    o.pie = Entero(pie, 5);
    // The comparison is exact, capitals included: "carta" gives A4.
    o.papel = papel == QStringLiteral("Carta")    ? report::PaperSize::Letter
              : papel == QStringLiteral("Oficio") ? report::PaperSize::Legal
                                                  : report::PaperSize::A4;
    return o;
}

OpcionesDePagina OpcionesDePagina::DePlanilla()
{
    return DeTextos(PlanillaTopMargin, PlanillaLeftMargin, PlanillaBottomMargin, PlanillaRightMargin, PlanillaFootpage,
                    PlanillaPaperSize);
}

// `pie` is not passed on here; a caller that needs the footer height takes it from the struct.
void OpcionesDePagina::aplicar(report::PageSetup &pagina, bool apaisada) const
{
    pagina.paper = papel;
    pagina.orientation = apaisada ? report::Orientation::Landscape : report::Orientation::Portrait;
    pagina.marginTop = arriba;
    pagina.marginLeft = izquierda;
    pagina.marginBottom = abajo;
    pagina.marginRight = derecha;
}
