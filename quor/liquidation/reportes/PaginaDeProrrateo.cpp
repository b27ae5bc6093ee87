/*
 * Turns print options kept as text into page settings. Each option is parsed on its own, so one
 * bad margin falls back alone and leaves the others as given.
 */
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

namespace {

// Spaces around the number are ignored. Text that is empty, fractional or too large for an int
// gives `siNo`: a margin of "12.5" becomes 10, not 12.
int Entero(const QString &texto, int siNo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : siNo;
}

} // namespace

PaginaDeProrrateo LeerPagina(const QString &arriba, const QString &izquierda, const QString &abajo, const QString &derecha,
                             const QString &pie, const QString &papel)
{
    PaginaDeProrrateo p;
    p.pagina.marginTop = Entero(arriba, 10);
    p.pagina.marginLeft = Entero(izquierda, 10);
    p.pagina.marginBottom = Entero(abajo, 10);
    p.pagina.marginRight = Entero(derecha, 10);
    p.pie = Entero(pie, 5);
    // The match is exact, so "carta" in lower case gives A4.
    p.pagina.paper = papel == QStringLiteral("Carta")    ? report::PaperSize::Letter
                     : papel == QStringLiteral("Oficio") ? report::PaperSize::Legal
                                                         : report::PaperSize::A4;
    return p;
}

PaginaDeProrrateo LeerPaginaDeProrrateo()
{
    return LeerPagina(ProrrateoTopMargin, ProrrateoLeftMargin, ProrrateoBottomMargin, ProrrateoRightMargin, ProrrateoFootpage,
                      ProrrateoPaperSize);
}
