/*
 * Builds in memory a report of four bands: group header, detail, sub-detail and group footer. The
 * detail band, of height 0, is there to walk the slip rows; the caller's three builders fill the
 * other bands, each through a HojaDeBoleta made over its band. Sub-detail and footer are tied to
 * their parents by band name.
 */
#include "quor/slips/boletas/ReporteConSaldos.h"

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

report::Report ReporteConSaldos(const QString &nombre, const QString &titulo, report::PaperSize papel, AltosDeBoleta altos,
                                const std::function<void(HojaDeBoleta &)> &llenarEncabezado,
                                const std::function<void(HojaDeBoleta &)> &llenarLinea,
                                const std::function<void(HojaDeBoleta &)> &llenarPie)
{
    report::Report r;
    r.name = nombre;
    r.title = titulo;
    r.page.paper = papel;

    // The group changes with every slip, so that its footer closes each one.
    report::Band encabezado = Banda(report::BandKind::GroupHeader, QStringLiteral("Encabezado"), altos.encabezado);
    // Two neighbouring slips with the same INDICE would fall into one group and share a header and
    // a footer.
    encabezado.expression = QString::fromLatin1(kTablaBoletas) + QStringLiteral(".INDICE");
    encabezado.newPage = true;
    HojaDeBoleta cabeza(encabezado);
    llenarEncabezado(cabeza);

    report::Band detalle = Banda(report::BandKind::Detail, QStringLiteral("Boleta"), 0);
    detalle.dataSet = QString::fromLatin1(kTablaBoletas);

    report::Band linea = Banda(report::BandKind::SubDetail, QStringLiteral("QRSubDetail1"), altos.linea);
    linea.dataSet = QString::fromLatin1(kTablaSaldosDeBoleta);
    linea.parent = detalle.name;
    HojaDeBoleta lineas(linea);
    llenarLinea(lineas);

    report::Band pie = Banda(report::BandKind::GroupFooter, QStringLiteral("DetailBand1"), altos.pie);
    // Parent names are read before the bands are moved into the report below; a moved-from band
    // need not keep its name.
    pie.parent = encabezado.name;
    HojaDeBoleta h(pie);
    llenarPie(h);

    r.bands = {std::move(encabezado), std::move(detalle), std::move(linea), std::move(pie)};
    return r;
}
