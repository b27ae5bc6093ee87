/*
 * Finishes pages that are already laid out, so it works on final texts and sizes, not on the
 * report's design. Each function walks the bands of one page and changes its elements in place;
 * none keeps anything between calls. Blanking compares printed texts, and fitting skips empty
 * ones, so a zero blanked first is not measured afterwards.
 */
#include "quor/liquidation/reportes/ArreglosDePagina.h"

#include "platform/report/render/FontConversion.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

bool EsValor(const report::Element &e)
{
    return e.kind == report::ElementKind::DataField || e.kind == report::ElementKind::Expression;
}

bool EsTexto(const report::Element &e)
{
    return EsValor(e) || e.kind == report::ElementKind::Label || e.kind == report::ElementKind::SystemData;
}

// An owner's previous balance, interest and charges keep their 0.00, and so do their totals: blank,
// they would read as amounts the sheet does not know, and a column of 0.00 under an empty total as a
// sum left out.
bool EsSaldoDelPropietario(const report::Element &e, bool enDetalle)
{
    // These are element names, not field names. In the summary they carry the prefix QRExpr:
    // "QRExprSALDO_ANTE" loses its six leading letters and matches "SALDO_ANTE". The prefix must
    // match in case, the rest need not.
    static const QStringList columnas{QStringLiteral("SALDO_ANTE"), QStringLiteral("QRDBTextIntereses"),
                                      QStringLiteral("GASTOS_EXT")};
    const QString prefijo = enDetalle ? QString() : QStringLiteral("QRExpr");
    return e.name.startsWith(prefijo) && columnas.contains(e.name.mid(prefijo.size()), Qt::CaseInsensitive);
}

// The smallest print a reader still takes in.
const double PuntosMinimos = 4;

} // namespace

void BlanquearCeros(report::Page &pagina, const QStringList &detalle, const QStringList &resumen)
{
    for (report::PlacedBand &banda : pagina.bands) {
        const bool enDetalle = banda.kind == report::BandKind::Detail;
        if (!enDetalle && banda.kind != report::BandKind::Summary)
            continue;
        for (report::PlacedItem &item : banda.items) {
            // The text must equal a listed one exactly: with "0.00" in the list, "$ 0.00" stays
            // unless it is listed as well.
            if (!EsValor(item.element) || !(enDetalle ? detalle : resumen).contains(item.element.text)
                || EsSaldoDelPropietario(item.element, enDetalle))
                continue;
            item.element.text.clear();
            if (!enDetalle)
                item.element.frame.top = false;
        }
    }
}

void SombrearFilas(report::Page &pagina, bool resaltar, bool separacion)
{
    int fila = 0;
    for (report::PlacedBand &banda : pagina.bands) {
        if (banda.kind != report::BandKind::Detail)
            continue;
        banda.frame.bottom = separacion;
        // The count starts anew with each call, so the first row of a page is 1 and white, the
        // second 2 and grey. Without `resaltar` the band keeps the colour it has.
        if (resaltar)
            banda.color = ++fila % 2 == 0 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white);
    }
}

void AjustarAlAncho(report::Page &pagina)
{
    for (report::PlacedBand &banda : pagina.bands)
        for (report::PlacedItem &item : banda.items) {
            report::Element &e = item.element;
            if (!EsTexto(e) || e.wordWrap || e.text.isEmpty())
                continue;
            const double necesario = QFontMetricsF(report::layoutFont(e.font)).horizontalAdvance(e.text) / report::kUnitsPerMm;
            // The size shrinks in proportion, with 3 % to spare: a text of 25 mm at 8 points in a
            // width of 20 mm gets 8 * 20 / 25 * 0.97 = 6.2 points. The result is held at 4 points
            // or more.
            if (necesario > e.width)
                e.font.size = std::max(PuntosMinimos, e.font.size * e.width / necesario * 0.97);
        }
}
