#include "quor/liquidation/reportes/PaginaDeProrrateo.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

namespace {

int Entero(const QString &texto, int siNo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : siNo;
}

} // namespace

PaginaDeProrrateo LeerPaginaDeProrrateo()
{
    PaginaDeProrrateo p;
    p.pagina.marginTop = Entero(ProrrateoTopMargin, 10);
    p.pagina.marginLeft = Entero(ProrrateoLeftMargin, 10);
    p.pagina.marginBottom = Entero(ProrrateoBottomMargin, 10);
    p.pagina.marginRight = Entero(ProrrateoRightMargin, 10);
    p.pie = Entero(ProrrateoFootpage, 5);
    p.pagina.paper = ProrrateoPaperSize == QStringLiteral("Carta")    ? report::PaperSize::Letter
                     : ProrrateoPaperSize == QStringLiteral("Oficio") ? report::PaperSize::Legal
                                                                        : report::PaperSize::A4;
    return p;
}
