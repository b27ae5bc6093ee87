/*
 * Builds the printed list of deferred cheques as a banded report: heading with date and time,
 * column captions, a detail line bound to the Diferidos data, a summary with sum and count, and
 * the administrator's footer. The layout is built anew on each call and then paginated over the
 * table handed in.
 */
#include "quor/accounting/proveedores/ReporteChequesDiferidos.h"

#include "quor/accounting/proveedores/PiezasDeListados.h"
#include "quor/registers/reportes/PiezasDeReporte.h"

namespace {

using report::Band;
using report::BandKind;
using report::ElementKind;

report::Report Reporte(const QString &administrador)
{
    report::Report r;
    r.name = QStringLiteral("TFormReportChequesDiferidos");
    r.title = QStringLiteral("Cheques Diferidos");
    r.bands.push_back(EncabezadoConFechaYHora(QStringLiteral("CHEQUES DIFERIDOS AUN NO COBRADOS")));
    Band columnas = BandaDeReporte(BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    Band detalle = BandaDeReporte(BandKind::Detail, 5, QStringLiteral("DetailBand1"));
    detalle.dataSet = QStringLiteral("Diferidos");
    // The widths add up to 190 (20 + 34 + 30 + 20 + 36 + 26 + 24), so widening one column means
    // narrowing another to keep the total.
    AgregarColumnas(columnas, detalle,
                    {{"FECHA", "Fecha", 20}, {"EDIFICIO", "EdificioName", 34}, {"BANCO", "Banco", 30}, {"NUMERO", "Numero", 20},
                     {"CONCEPTO", "Concepto", 36}, {"FECHA DE PAGO", "Fecha_Ch", 26}, {"IMPORTE", "Importe", 24, true}},
                    8);
    r.bands.push_back(columnas);
    r.bands.push_back(detalle);
    Band resumen = TotalDelListado(QStringLiteral("SUM(IMPORTE)"), QStringLiteral("#0.00"));
    resumen.elements.push_back(
        ElementoDeTexto(ElementKind::Expression, QStringLiteral("'Cantidad de cheques: ' + COUNT"), 0, 1, 80, 9));
    r.bands.push_back(resumen);
    r.bands.push_back(PieDelAdministrador(administrador));
    return r;
}

} // namespace

std::vector<report::Page> PaginasChequesDiferidos(db::Table &diferidos, const QString &administrador)
{
    report::Report reporte = Reporte(administrador);
    return PaginarSombreado(reporte, diferidos);
}
