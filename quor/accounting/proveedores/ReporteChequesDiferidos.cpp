#include "quor/accounting/proveedores/ReporteChequesDiferidos.h"

#include "quor/registers/Impresion.h"
#include "quor/registers/reportes/PiezasDeReporte.h"

#include <QColor>

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;

report::Report Reporte(const QString &administrador)
{
    report::Report r;
    r.name = QStringLiteral("TFormReportChequesDiferidos");
    r.title = QStringLiteral("Cheques Diferidos");
    Band encabezado = BandaDeReporte(BandKind::PageHeader, 12, QStringLiteral("PageHeaderBand1"));
    encabezado.elements.push_back(ElementoDeTexto(ElementKind::Label, QStringLiteral("CHEQUES DIFERIDOS AUN NO COBRADOS"), 0, 0, 120, 12, true));
    Element cuando = ElementoDeTexto(ElementKind::SystemData, QString(), 140, 0, 50, 8);
    cuando.systemData = report::SystemDataKind::DateTime;
    cuando.alignment = report::Alignment::Right;
    encabezado.elements.push_back(cuando);
    r.bands.push_back(encabezado);

    Band columnas = BandaDeReporte(BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    Band detalle = BandaDeReporte(BandKind::Detail, 5, QStringLiteral("DetailBand1"));
    detalle.dataSet = QStringLiteral("Diferidos");
    AgregarColumnas(columnas, detalle,
                    {{"FECHA", "Fecha", 20}, {"EDIFICIO", "EdificioName", 34}, {"BANCO", "Banco", 34}, {"NUMERO", "Numero", 20},
                     {"CONCEPTO", "Concepto", 40}, {"FECHA DE PAGO", "Fecha_Ch", 22}, {"IMPORTE", "Importe", 20, true}},
                    8);
    r.bands.push_back(columnas);
    r.bands.push_back(detalle);

    Band resumen = BandaDeReporte(BandKind::Summary, 12, QStringLiteral("SummaryBand1"));
    resumen.elements.push_back(ElementoDeTexto(ElementKind::Label, QStringLiteral("Total:"), 150, 1, 20, 9, true));
    Element total = ElementoDeTexto(ElementKind::Expression, QStringLiteral("SUM(IMPORTE)"), 170, 1, 20, 9, true);
    total.mask = QStringLiteral("#0.00");
    total.alignment = report::Alignment::Right;
    resumen.elements.push_back(total);
    resumen.elements.push_back(
        ElementoDeTexto(ElementKind::Expression, QStringLiteral("'Cantidad de cheques: ' + COUNT"), 0, 1, 80, 9));
    r.bands.push_back(resumen);

    Band pie = BandaDeReporte(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    pie.elements.push_back(ElementoDeTexto(ElementKind::Label, administrador, 0, 1, 120, 8));
    r.bands.push_back(pie);
    return r;
}

} // namespace

std::vector<report::Page> PaginasChequesDiferidos(db::Table &diferidos, const QString &administrador)
{
    report::Report reporte = Reporte(administrador);
    int fila = 0;
    return PaginarTabla(reporte, diferidos, [&fila](Band &banda, bool &) {
        if (banda.kind == BandKind::ColumnHeader)
            fila = 0;
        else if (banda.kind == BandKind::Detail)
            banda.color = fila++ % 2 == 0 ? QColor(Qt::white) : QColor::fromRgb(15066597);
    });
}
