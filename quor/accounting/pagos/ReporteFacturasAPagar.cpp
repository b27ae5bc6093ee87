/*
 * Lays out the printed list of invoices to pay as bands: a heading with date and time, the column
 * headings, a detail row tied to the `Gastos` data set, the total of SALDO and the administrator's
 * footer. PaginarSombreado then runs the finished layout over `gastos` and gives the pages.
 */
#include "quor/accounting/pagos/ReporteFacturasAPagar.h"

#include "quor/accounting/proveedores/PiezasDeListados.h"
#include "quor/registers/reportes/PiezasDeReporte.h"

std::vector<report::Page> PaginasFacturasAPagar(db::Table &gastos, const QString &administrador)
{
    report::Report r;
    r.name = QStringLiteral("TFormReportFacturasAPagar");
    r.title = QStringLiteral("Facturas A Pagar");
    r.bands.push_back(EncabezadoConFechaYHora(QStringLiteral("FACTURAS A PAGAR")));
    report::Band columnas = BandaDeReporte(report::BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    report::Band detalle = BandaDeReporte(report::BandKind::Detail, 5, QStringLiteral("DetailBand1"));
    detalle.dataSet = QStringLiteral("Gastos");
    // One list fills both bands, so each heading stays over its field. The report receives copies
    // of them below, so they must be filled first.
    AgregarColumnas(columnas, detalle,
                    {{"FECHA", "FECHA", 18}, {"EDIFICIO", "EdificioName", 34}, {"CUENTA", "CUENTA", 14},
                     {"COMPROBANTE", "ComprobanteST", 30}, {"PROVEEDOR", "NombreProve", 38}, {"RUBRO", "RubroName", 30},
                     {"A PAGAR", "SALDO", 24, true}},
                    8);
    r.bands.push_back(columnas);
    r.bands.push_back(detalle);
    r.bands.push_back(TotalDelListado(QStringLiteral("SUM(SALDO)"), QStringLiteral("$ #0.00")));
    r.bands.push_back(PieDelAdministrador(administrador));
    return PaginarSombreado(r, gastos);
}
