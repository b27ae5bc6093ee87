/*
 * Builds the parts of a ledger report and paginates it over the movements table. InformeDelLibro
 * assembles the frame: optional letterhead, title, column heads and foot. The detail band is not
 * among them and comes from DetalleDelLibro, while SumaEn makes single totals. Heads and fields
 * take their places from the same column constants, and the building option must be the same in
 * both calls for them to line up. PaginarLibro then lays the finished report out.
 */
#include "quor/accounting/consultas/PiezasDeInformes.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"
#include "quor/registers/Impresion.h"

namespace {

using report::Band;
using report::BandKind;
using report::Element;
namespace C = ColumnaDeInforme;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

Band MembreteDelAdministrador(TDM1 &dm)
{
    // Membrete reports the height it used through `alto`, so the band starts with height 0 and
    // gets its real one afterwards, with 6 pixels to spare, converted by Px.
    double alto = 0;
    Band banda = BandaPx(BandKind::PageHeader, q("QRBandMembrete"), 0);
    banda.elements = Membrete(LeerDatosDeProrrateo(dm).admin, 8, 8, false, alto);
    banda.height = (alto + 6) * Px;
    return banda;
}

Band Encabezado(const OpcionesDeInforme &opciones)
{
    // The title goes below the whole height of "CONTABLE", not into it.
    Band banda = BandaPx(BandKind::PageHeader, q("PageHeaderBand1"), 44);
    banda.elements.push_back(RotuloPx(q("QRLabel1"), q("CONTABLE"), 0, 0, 200, 14, true));
    banda.elements.push_back(RotuloPx(q("QRLabelTitle"), opciones.titulo, 0, 24, 600, 10, true));
    Element pagina = ExpresionPx(q("QRExprPagina"), q("'Pág. ' + PAGENUMBER"), 600, 0, C::Fin - 600, {}, 8);
    // The page number stays in the band even with a letterhead; it is only made invisible.
    pagina.visible = !opciones.membrete;
    banda.elements.push_back(pagina);
    return banda;
}

// Where the detail begins: after the building's column when there is one.
double ComienzoDelDetalle(const OpcionesDeInforme &opciones)
{
    return opciones.edificio ? C::DetalleTrasEdificio : C::Detalle;
}

Band Cabezas(const OpcionesDeInforme &opciones)
{
    Band banda = BandaPx(BandKind::ColumnHeader, q("ColumnHeaderBand1"), 18);
    const double detalle = ComienzoDelDetalle(opciones);
    // Each width is the distance to the next column's start. Without the building, EDIFICIO gets
    // 275 - 275 = 0 and is skipped below, and DETALLE gets 490 - 275 = 215. With it, EDIFICIO gets
    // 385 - 275 = 110 and DETALLE keeps 490 - 385 = 105.
    const std::tuple<const char *, double, double, bool> cabezas[] = {
        {"NUM", C::Num, C::Cuenta - C::Num, false},
        {"CUENTA", C::Cuenta, C::Fecha - C::Cuenta, false},
        {"FECHA", C::Fecha, C::Subcuenta - C::Fecha, false},
        {"SUBCUENTA", C::Subcuenta, C::Detalle - C::Subcuenta, false},
        {"EDIFICIO", C::Detalle, detalle - C::Detalle, false},
        {"DETALLE", detalle, C::Ingresos - detalle, false},
        {"INGRESOS", C::Ingresos, C::Egresos - C::Ingresos, true},
        {"EGRESOS", C::Egresos, C::Subtotal - C::Egresos, true},
        {"SUBTOTAL", C::Subtotal, C::Fin - C::Subtotal, true}};
    for (const auto &[texto, x, ancho, derecha] : cabezas)
        if (ancho > 0)
                banda.elements.push_back(RotuloPx(q(texto), q(texto), x, 2, ancho, 8, true,
                                              derecha ? report::Alignment::Right : report::Alignment::Left));
    banda.frame.bottom = true;
    return banda;
}

Band Pie()
{
    Band banda = BandaPx(BandKind::PageFooter, q("PageFooterBand1"), 18);
    // Made as an empty label for its place and font, then turned into a system element that prints
    // the date and time. It ends at the right edge: 718 - 200 = 518, plus 200 wide.
    Element cuando = RotuloPx(q("QRSysData1"), QString(), C::Fin - 200, 3, 200, 7, false, report::Alignment::Right);
    cuando.kind = report::ElementKind::SystemData;
    cuando.systemData = report::SystemDataKind::DateTime;
    banda.elements.push_back(cuando);
    banda.frame.top = true;
    return banda;
}

} // namespace

report::Report InformeDelLibro(const char *nombre, const OpcionesDeInforme &opciones, TDM1 &dm)
{
    report::Report r;
    r.name = q(nombre);
    r.title = opciones.titulo;
    r.page.paper = report::PaperSize::A4;
    // The letterhead is a page header band too, and goes in ahead of the title band.
    if (opciones.membrete)
        r.bands.push_back(MembreteDelAdministrador(dm));
    r.bands.push_back(Encabezado(opciones));
    r.bands.push_back(Cabezas(opciones));
    r.bands.push_back(Pie());
    return r;
}

report::Band DetalleDelLibro(const OpcionesDeInforme &opciones)
{
    Band banda = BandaPx(BandKind::Detail, q("DetailBand1"), 16);
    // The band names the same table that PaginarLibro paginates.
    banda.dataSet = q("Movimientos");
    const double comienzo = ComienzoDelDetalle(opciones);
    Element detalle = CampoPx(q("QRDBTextDetalle"), q("Detalle"), comienzo, 1, C::Ingresos - comienzo, {}, 8);
    // A detail longer than its column goes on in further lines of a taller row: never cut.
    detalle.wordWrap = detalle.autoStretch = true;
    // Haber goes under INGRESOS and Debe under EGRESOS. Nothing is placed here under SUBCUENTA or
    // SUBTOTAL.
    banda.elements = {CampoPx(q("QRDBTextNroOp"), q("NroOp"), C::Num, 1, C::Cuenta - C::Num, {}, 8),
                      CampoPx(q("QRDBTextCuenta"), q("Cuenta"), C::Cuenta, 1, C::Fecha - C::Cuenta, {}, 8),
                      CampoPx(q("QRDBTextFecha"), q("Fecha"), C::Fecha, 1, C::Subcuenta - C::Fecha, {}, 8),
                      detalle,
                      CampoPx(q("QRDBTextHaber"), q("Haber"), C::Ingresos, 1, C::Egresos - C::Ingresos, q("#0.00"), 8),
                      CampoPx(q("QRDBTextDebe"), q("Debe"), C::Egresos, 1, C::Subtotal - C::Egresos, q("#0.00"), 8)};
    if (opciones.edificio) {
        // Two buildings' cash accounts share their numbers: the name tells their rows apart.
        Element edificio = CampoPx(q("QRDBTextEdificio"), q("EdificioName"), C::Detalle, 1, comienzo - C::Detalle - 5, {}, 8);
        edificio.wordWrap = edificio.autoStretch = true;
        banda.elements.push_back(edificio);
    }
    // The mask tells amounts from text: fields with "#0.00" go right, under their right-aligned
    // heads. This runs after the building is added so that it is aligned as well.
    for (Element &e : banda.elements)
        e.alignment = e.mask.isEmpty() ? report::Alignment::Left : report::Alignment::Right;
    return banda;
}

report::Element SumaEn(const QString &nombre, const QString &expresion, double x, double ancho, bool negrita)
{
    Element suma = ExpresionPx(nombre, expresion, x, 2, ancho, q("#0.00"), 8, negrita);
    suma.alignment = report::Alignment::Right;
    return suma;
}

std::vector<report::Page> PaginarLibro(report::Report &informe, TDM1 &dm, report::ReportRunner::BandHandler alImprimir)
{
    return PaginarTabla(informe, *dm.Movimientos, std::move(alImprimir));
}
