/*
 * Builds the grouped ledger report as a list of bands and has PaginarLibro turn it into pages. The
 * headers go in from the outermost group to the innermost, then the detail, then the footers in
 * the opposite order and the grand total. The callback given to PaginarLibro decides, band by
 * band, what prints, reading the table's current row. The table is borrowed: its index is changed
 * while the pages are made and then put back.
 */
#include "quor/accounting/consultas/TFormReportConta1.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/registers/Impresion.h"

#include <QScopeGuard>

namespace {

using report::Band;
using report::BandKind;
namespace C = ColumnaDeInforme;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// `campo` separates the groups and `valor` is what the reader sees. Buildings are told apart by
// their code and shown by name, so two with the same name do not merge.
Band Cabecera(const char *nombre, const char *campo, const char *rotulo, const QString &valor)
{
    Band banda = BandaPx(BandKind::GroupHeader, q(nombre), 18);
    banda.expression = q(campo);
    banda.elements = {RotuloPx(q(nombre) + q("Rotulo"), q(rotulo), C::Num, 2, 80, 9, true),
                      ExpresionPx(q(nombre) + q("Valor"), valor, C::Cuenta + 40, 2, 500, {}, 9, true)};
    banda.elements.back().alignment = report::Alignment::Left;
    return banda;
}

// `cabecera` must be the exact name of a header band, since the footer is tied to its group by
// that name. The label takes the space from Subcuenta up to Ingresos, so the sums passed in must
// start at Ingresos or further right.
Band Cierre(const char *cabecera, const QString &rotulo, std::vector<report::Element> sumas)
{
    Band banda = BandaPx(BandKind::GroupFooter, q(cabecera) + q("Pie"), 18);
    banda.parent = q(cabecera);
    banda.elements = {ExpresionPx(q(cabecera) + q("Total"), rotulo, C::Subcuenta, 2, C::Ingresos - C::Subcuenta, {}, 8, true)};
    for (report::Element &suma : sumas)
        banda.elements.push_back(std::move(suma));
    banda.frame.top = true;
    return banda;
}

// Haber less Debe: with 500 in Haber and 200 in Debe the group closes at 300, and with the amounts
// the other way round at -300.
const char *const Saldo = "SUM(Haber) - SUM(Debe)";

} // namespace

std::vector<report::Page> TFormReportConta1::Paginas(TDM1 &dm) const
{
    report::Report r = InformeDelLibro("TFormReportConta1", Opciones, dm);
    r.bands.push_back(Cabecera("QRGroupEdificio", "Edificio", "Edificio:", q("Movimientos.EdificioName")));
    r.bands.push_back(Cabecera("QRGroupCodigo", "Codigo", "Cuenta:", q("Movimientos.Codigo + ' (' + CuentaName + ')'")));
    r.bands.push_back(Cabecera("QRGroupSubcuenta", "Subcuenta", "Subcuenta:", q("Movimientos.SubCuentaDesc")));
    Band detalle = DetalleDelLibro(Opciones);
    if (DesdeBalance && !FormatoDetallado) {
        // The band stays in the report, with no height and no elements: the totals still come from
        // its rows, which just do not print.
        detalle.height = 0;
        detalle.elements.clear();
    }
    r.bands.push_back(detalle);
    r.bands.push_back(Cierre("QRGroupSubcuenta", q("'Total ' + Movimientos.SubCuentaDesc + ':'"),
                             {SumaEn(q("QRExprSubcuenta"), q("SUM(Movimientos.Haber) - SUM(Movimientos.Debe)"), C::Subtotal,
                                     C::Fin - C::Subtotal)}));
    r.bands.push_back(Cierre("QRGroupCodigo", q("'Total ' + Movimientos.Codigo + ':'"),
                             {SumaEn(q("QRExprCodigoHaber"), q("SUM(Haber)"), C::Ingresos, C::Egresos - C::Ingresos),
                              SumaEn(q("QRExprCodigoDebe"), q("SUM(Debe)"), C::Egresos, C::Subtotal - C::Egresos),
                              SumaEn(q("QRExprCodigo"), q(Saldo), C::Subtotal, C::Fin - C::Subtotal)}));
    r.bands.push_back(Cierre("QRGroupEdificio", q("'Total ' + Movimientos.EdificioName + ':'"),
                             {SumaEn(q("QRExprEdificio"), q(Saldo), C::Subtotal, C::Fin - C::Subtotal, true)}));
    Band resumen = BandaPx(BandKind::Summary, q("SummaryBand1"), 22);
    resumen.elements = {RotuloPx(q("QRLabelTotal"), q("TOTAL:"), C::Ingresos, 4, 75, 9, true),
                        SumaEn(q("QRExprTotal"), q(Saldo), C::Subtotal, C::Fin - C::Subtotal, true)};
    r.bands.push_back(resumen);

    db::Table &movimientos = *dm.Movimientos;
    const bool sinCabeceraDeRubro = DesdeBalance && !FormatoDetallado;
    // Building, then account, then rubro: the order of the groups above, across buildings too.
    const QString orden = movimientos.indexName();
    movimientos.setIndexName(q("byEdificio"));
    // Puts the caller's index back on return and also when PaginarLibro throws. `orden` is
    // declared before the guard and so outlives it.
    const auto ordenPrevio = qScopeGuard([&] { movimientos.setIndexName(orden); });
    return PaginarLibro(r, dm, [&movimientos, sinCabeceraDeRubro](Band &banda, bool &imprimir) {
        // The header is held back here instead of being left out of the report, because the
        // rubro's footer names it as its parent.
        if (banda.kind == BandKind::GroupHeader && banda.name == q("QRGroupSubcuenta"))
            imprimir = !sinCabeceraDeRubro;
        // From here on it is a row. A mask marks the elements that hold an amount, and their
        // visibility is set both ways, so that a zero in one row does not hide the amount of the
        // next.
        if (banda.kind != BandKind::Detail)
            return;
        // An amount of 0.00 is no amount: it prints blank.
        for (report::Element &e : banda.elements)
            if (!e.mask.isEmpty())
                e.visible = Dinero::ADiezmilesimos(movimientos.fieldByName(e.dataField)->asFloat()) != 0;
    });
}

void TFormReportConta1::Previsualizar(TDM1 &dm, QWidget *padre) const
{
    // The pages are laid out inside the operation, not before it, so that a failure thrown by
    // Paginas reaches EjecutarOperacion.
    EjecutarOperacion([&] { VistaPrevia(Paginas(dm), Opciones.titulo, padre); });
}
