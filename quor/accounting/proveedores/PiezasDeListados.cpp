/*
 * Builds the bands shared by the suppliers' list reports and paginates them with shaded rows. The
 * bands are returned by value for the caller to place in its report, which PaginarSombreado then
 * runs over the table.
 */
#include "quor/accounting/proveedores/PiezasDeListados.h"

#include "quor/registers/Impresion.h"
#include "quor/registers/reportes/PiezasDeReporte.h"

#include <QColor>

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;

Band EncabezadoConFechaYHora(const QString &titulo)
{
    Band encabezado = BandaDeReporte(BandKind::PageHeader, 12, QStringLiteral("PageHeaderBand1"));
    encabezado.elements.push_back(ElementoDeTexto(ElementKind::Label, titulo, 0, 0, 120, 12, true));
    Element cuando = ElementoDeTexto(ElementKind::SystemData, QString(), 140, 0, 50, 8);
    cuando.systemData = report::SystemDataKind::DateTime;
    // The box ends at 140 + 50 = 190, the same edge as the total's 160 + 30, so both right-aligned
    // texts line up.
    cuando.alignment = report::Alignment::Right;
    encabezado.elements.push_back(cuando);
    return encabezado;
}

Band TotalDelListado(const QString &expresion, const QString &mascara)
{
    Band resumen = BandaDeReporte(BandKind::Summary, 12, QStringLiteral("SummaryBand1"));
    resumen.elements.push_back(ElementoDeTexto(ElementKind::Label, QStringLiteral("Total:"), 140, 1, 20, 9, true));
    Element total = ElementoDeTexto(ElementKind::Expression, expresion, 160, 1, 30, 9, true);
    total.mask = mascara;
    total.alignment = report::Alignment::Right;
    resumen.elements.push_back(total);
    return resumen;
}

Band PieDelAdministrador(const QString &administrador)
{
    Band pie = BandaDeReporte(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    pie.elements.push_back(ElementoDeTexto(ElementKind::Label, administrador, 0, 1, 120, 8));
    return pie;
}

// The counter lives in this call and is shared with the callback by reference, so each pagination
// starts from white. Detail rows numbered 0 and 2 come out white and row 1 in 15066597, which is
// 229 in red, green and blue, a light grey.
std::vector<report::Page> PaginarSombreado(report::Report &reporte, db::Table &tabla)
{
    int fila = 0;
    return PaginarTabla(reporte, tabla, [&fila](Band &banda, bool &) {
        if (banda.kind == BandKind::ColumnHeader)
            fila = 0;
        else if (banda.kind == BandKind::Detail)
            banda.color = fila++ % 2 == 0 ? QColor(Qt::white) : QColor::fromRgb(15066597);
    });
}
