/*
 * Prepares the parts the liquidation reports share and puts them together at the end. `Esqueleto`
 * makes the empty bands and measures the page, the caller fills them, and `armar` adds the page
 * header and footer.
 */
#include "quor/liquidation/reportes/EsqueletoDeReporte.h"

#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"

int AnchoDeBanda(const report::PageSetup &pagina)
{
    // Cut down to a whole pixel, so that the bands do not pass the right margin: 190 mm between
    // margins are 718.1 pixels and give 718.
    return int((pagina.pageSize().width() - pagina.marginLeft - pagina.marginRight) / Px);
}

EsqueletoDeReporte Esqueleto(const QString &nombre, const QString &titulo, const PaginaDeProrrateo &pagina, double altoDetalle)
{
    EsqueletoDeReporte e;
    e.reporte.name = nombre;
    e.reporte.title = titulo;
    e.reporte.page = pagina.pagina;
    e.ancho = AnchoDeBanda(pagina.pagina);
    e.titulos = BandaPx(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 18);
    e.titulos.frame.bottom = true;
    e.detalle = BandaPx(report::BandKind::Detail, QStringLiteral("DetailBand1"), altoDetalle);
    // This name must be the one under which `Paginar` adds its table to the report data.
    e.detalle.dataSet = QStringLiteral("Liquidacion");
    e.resumen = BandaPx(report::BandKind::Summary, QStringLiteral("SummaryBand1"), 20);
    return e;
}

report::Report EsqueletoDeReporte::armar(report::Band cabecera, const QString &administrador, double altoPie)
{
    // Works on a copy, so the skeleton keeps its own report and bands. `altoPie` is in
    // millimetres, unlike the detail height given to `Esqueleto`, which is in pixels.
    report::Report r = reporte;
    r.bands = {std::move(cabecera), titulos, detalle, resumen, PieDePagina(administrador, altoPie, ancho)};
    return r;
}
