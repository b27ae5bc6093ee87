/*
 * Lays out the list of cheques in portfolio as a report: heading, columns, one detail line per
 * row, a summary and the administrator's footer. The rows come from the table it is given, so that
 * table's filter and order decide what is printed.
 */
#include "quor/accounting/cartera/ReporteChequesEnCartera.h"

#include "quor/accounting/proveedores/PiezasDeListados.h"
#include "quor/registers/reportes/PiezasDeReporte.h"

std::vector<report::Page> PaginasChequesEnCartera(db::Table &caja, const QString &administrador)
{
    using report::BandKind;
    report::Report r;
    r.name = QStringLiteral("TFormReportChequesEnCartera");
    r.title = QStringLiteral("Cheques en cartera");
    r.bands.push_back(EncabezadoConFechaYHora(QStringLiteral("CHEQUES EN CARTERA PENDIENTES DE COBRO")));
    report::Band columnas = BandaDeReporte(BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    report::Band detalle = BandaDeReporte(BandKind::Detail, 5, QStringLiteral("DetailBand1"));
    detalle.dataSet = QStringLiteral("Caja");
    // One list feeds both bands, which keeps each heading above its value. The widths add up to
    // 190, so widening one column means narrowing another to keep the total.
    AgregarColumnas(columnas, detalle,
                    {{"FECHA", "FECHA", 20}, {"EDIFICIO", "EdificioName", 34}, {"BANCO", "BANCO", 30}, {"NUMERO", "NUMERO", 20},
                     {"TITULAR", "NOMBRE", 36}, {"FECHA DE COBRO", "FECHA_CH", 26}, {"IMPORTE", "MONTO_IN", 24, true}},
                    8);
    // The bands are added only once filled, because push_back copies them and later changes would
    // not reach the report.
    r.bands.push_back(columnas);
    r.bands.push_back(detalle);
    // The total in the currency format, as the cheques are money to collect.
    report::Band resumen = TotalDelListado(QStringLiteral("SUM(MONTO_IN)"), QStringLiteral("$ #,##0.00"));
    // The count shares the summary band with the total, so it is added before the band is pushed.
    resumen.elements.push_back(
        ElementoDeTexto(report::ElementKind::Expression, QStringLiteral("'Cantidad de cheques: ' + COUNT"), 0, 1, 80, 9));
    r.bands.push_back(resumen);
    r.bands.push_back(PieDelAdministrador(administrador));
    return PaginarSombreado(r, caja);
}
