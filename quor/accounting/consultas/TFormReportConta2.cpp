/*
 * Prints the ledger row by row, without groups, and ends with the count, the sums of both columns
 * and the balance. Paginas makes a detail band and a summary band, and its callback colours their
 * balances by sign. The callback keeps a running total of its own to know the sign of the last
 * figure, so it depends on the summary coming after the rows.
 */
#include "quor/accounting/consultas/TFormReportConta2.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/registers/Impresion.h"

namespace {

using report::Band;
using report::BandKind;
namespace C = ColumnaDeInforme;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Black is set as well as red, because the same element may serve many rows and would otherwise
// stay red after the first negative one.
void Rojo(report::Element &e, bool negativo)
{
    e.font.color = negativo ? QColor(Qt::red) : QColor(Qt::black);
}

} // namespace

std::vector<report::Page> TFormReportConta2::Paginas(TDM1 &dm) const
{
    report::Report r = InformeDelLibro("TFormReportConta2", Opciones, dm);
    Band detalle = DetalleDelLibro(Opciones);
    // A rubro's name longer than its column ("OPERACIONES FINANCIERAS") goes on in a second line of
    // a taller row rather than being cut against the detail.
    report::Element rubro = CampoPx(q("QRDBTextSubcuenta"), q("SubCuentaDesc"), C::Subcuenta, 1, C::Detalle - C::Subcuenta, {}, 8);
    rubro.wordWrap = rubro.autoStretch = true;
    detalle.elements.push_back(rubro);
    // Has to remain the last element of the detail: the callback colours whatever is last.
    detalle.elements.push_back(SumaEn(q("QRExprSubtotal"), q("Haber - Debe"), C::Subtotal, C::Fin - C::Subtotal));
    r.bands.push_back(detalle);
    Band resumen = BandaPx(BandKind::Summary, q("SummaryBand1"), 40);
    resumen.frame.top = true;
    resumen.elements = {RotuloPx(q("QRLabelCantidad"), q("Total de movimientos:"), C::Num, 2, 150, 8, true),
                        ExpresionPx(q("QRExprCantidad"), q("COUNT"), C::Subcuenta - 15, 2, 60, {}, 8, true),
                        SumaEn(q("QRExprHaber"), q("SUM(Haber)"), C::Ingresos, C::Egresos - C::Ingresos),
                        SumaEn(q("QRExprDebe"), q("SUM(Debe)"), C::Egresos, C::Subtotal - C::Egresos),
                        RotuloPx(q("QRLabelTotal"), q("TOTAL:"), C::Ingresos, 20, 75, 9, true),
                        SumaEn(q("QRExprTotal"), q("SUM(Haber) - SUM(Debe)"), C::Subtotal, C::Fin - C::Subtotal, true)};
    // Lowers the grand total to the second line of the band, level with its "TOTAL:" label at 20.
    // It too must stay last, for the callback.
    resumen.elements.back().top = 20 * Px;
    r.bands.push_back(resumen);

    db::Table &movimientos = *dm.Movimientos;
    qint64 total = 0; // of the rows printed, for the colour of the grand total
    return PaginarLibro(r, dm, [&movimientos, &total](Band &banda, bool &) {
        if (banda.kind == BandKind::Detail) {
            const qint64 haber = Dinero::ADiezmilesimos(movimientos.fieldByName(q("Haber"))->asFloat());
            const qint64 debe = Dinero::ADiezmilesimos(movimientos.fieldByName(q("Debe"))->asFloat());
            // Compared and added as integers, so the sign is exact. A row with 100 in Haber and
            // 250 in Debe prints red and takes 150 off the total; if a later row brings 200 more
            // in Haber, the total ends at 50 and prints black.
            total += haber - debe;
            Rojo(banda.elements.back(), haber < debe);
        } else if (banda.kind == BandKind::Summary) {
            Rojo(banda.elements.back(), total < 0);
        }
    });
}

void TFormReportConta2::Previsualizar(TDM1 &dm, QWidget *padre) const
{
    EjecutarOperacion([&] { VistaPrevia(Paginas(dm), Opciones.titulo, padre); });
}
