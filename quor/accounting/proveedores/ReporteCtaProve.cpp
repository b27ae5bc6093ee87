/*
 * Lays out a supplier's account statement and previews it. The layout function fixes the title,
 * columns and footer; pagination then walks the account table and calls back for the bands, where
 * the row colour and the blank amounts are decided from the row itself. The shading counter is
 * shared by all printings of the running program, so two printings of the same account can differ
 * in colour.
 */
#include "quor/accounting/proveedores/ReporteCtaProve.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/Impresion.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/PiezasDeReporte.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QColor>

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;

const QColor Gris = QColor::fromRgb(15066597);

report::Report Reporte(const QString &proveedor, const QString &administrador)
{
    report::Report r;
    r.name = QStringLiteral("TFormReporteCtaProve");
    r.title = QStringLiteral("Cuenta Corriente Proveedores");
    Band titulo = BandaDeReporte(BandKind::Title, 20, QStringLiteral("TitleBand1"));
    titulo.elements.push_back(ElementoDeTexto(ElementKind::Label, r.title, 0, 0, 120, 12, true));
    titulo.elements.push_back(ElementoDeTexto(ElementKind::Label, proveedor, 0, 8, 120, 10, true));
    Element fecha = ElementoDeTexto(ElementKind::Label, sys::Clock::today().toString(QStringLiteral("dd/MM/yyyy")), 150, 0, 40, 9);
    fecha.alignment = report::Alignment::Right;
    titulo.elements.push_back(fecha);
    r.bands.push_back(titulo);

    Band encabezado = BandaDeReporte(BandKind::ColumnHeader, 6, QStringLiteral("ColumnHeaderBand1"));
    Band detalle = BandaDeReporte(BandKind::Detail, 5, QStringLiteral("DetailBand1"));
    detalle.dataSet = QStringLiteral("CtaProveedores");
    // The widths total 190, the same right edge that the date (150 + 40) and the administrator's
    // name (90 + 100) end on.
    AgregarColumnas(encabezado, detalle,
                    {{"#", "NROOP", 12}, {"FECHA", "FECHA", 22}, {"CONCEPTO", "CONCEPTO", 76}, {"DEBE", "DEBE", 26, true},
                     {"HABER", "HABER", 26, true}, {"SALDO", "SALDO", 28, true}},
                    9);
    r.bands.push_back(encabezado);
    r.bands.push_back(detalle);

    Band pie = BandaDeReporte(BandKind::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    pie.elements.push_back(ElementoDeTexto(ElementKind::Expression, QStringLiteral("'Pág. ' + PageNumber"), 0, 0, 40, 8));
    Element admin = ElementoDeTexto(ElementKind::Label, administrador, 90, 0, 100, 8);
    admin.alignment = report::Alignment::Right;
    pie.elements.push_back(admin);
    r.bands.push_back(pie);
    return r;
}

// The statement's rows alternate white and grey across printings, as the statement always has.
int filasImpresas = 0;

} // namespace

std::vector<report::Page> PaginasCtaProve(db::Table &cuenta, const QString &proveedor, const QString &administrador)
{
    report::Report reporte = Reporte(proveedor, administrador);
    // The amounts are read from the table and not from the band, so this relies on the table
    // standing on the row being laid out.
    return PaginarTabla(reporte, cuenta, [&cuenta](Band &banda, bool &) {
        if (banda.kind != BandKind::Detail)
            return;
        // Only detail bands move the counter. After three of them it stands at 3, so the next one,
        // even in another printing, is grey.
        banda.color = filasImpresas++ % 2 == 0 ? QColor(Qt::white) : Gris;
        // Amounts are rounded to cents before the test: 0.004 gives 0 and stays blank, 0.01 gives
        // 1 and shows. The flag is set both ways, so a field hidden on one row can come back on
        // the next.
        for (Element &e : banda.elements)
            if (e.dataField == QStringLiteral("DEBE") || e.dataField == QStringLiteral("HABER"))
                e.visible = qRound64(cuenta.fieldByName(e.dataField)->asFloat() * 100) != 0;
    });
}

void PrevisualizarCtaProve(const QString &proveedor, QWidget *parent)
{
    EjecutarOperacion([&] {
        VistaPreviaModal(PaginasCtaProve(*DM1->CtaProveedores, proveedor, LeerMembrete(*DM1->Admin).nombre),
                         QStringLiteral("Cuenta Corriente Proveedores"), parent);
    });
}
