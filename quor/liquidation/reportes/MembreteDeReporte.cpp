/*
 * Makes the pieces that frame a report page: the letterhead, the footer and the printing date.
 * They are returned as elements or as a band for the caller to place. Positions are in pixels; the
 * footer's height alone comes in millimetres.
 */
#include "quor/liquidation/reportes/MembreteDeReporte.h"

#include "quor/liquidation/reportes/ElementosDeReporte.h"

#include <QImage>
#include <QStringList>

#include <algorithm>

namespace {

// The logo's box; the picture keeps its proportions inside it.
const double AnchoLogo = 113, AltoLogo = 76;

report::Element Sistema(const QString &nombre, report::SystemDataKind tipo, double x, double y, double ancho,
                        report::Alignment alineacion, double puntos = 7)
{
    // Starts as a label with no text, to get its place and font, and is then turned into a value
    // the report fills in when it prints.
    report::Element e = RotuloPx(nombre, QString(), x, y, ancho, puntos, false, alineacion);
    e.kind = report::ElementKind::SystemData;
    e.systemData = tipo;
    return e;
}

} // namespace

QString LineaDeCuit(const QString &cuit, const QString &matricula)
{
    // Without a tax number the licence stands alone, with no dash before it; with both empty the
    // line is empty.
    if (cuit.isEmpty())
        return matricula;
    return QStringLiteral("CUIT: ") + cuit + (matricula.isEmpty() ? QString() : QStringLiteral(" - ") + matricula);
}

std::vector<report::Element> Membrete(const DatosDeAdministrador &a, double tras, double sinLogo, bool conCuit, double &alto)
{
    std::vector<report::Element> elementos;
    double x = sinLogo;
    alto = 0;
    // The picture is loaded once here just to see that it can be read. If not, the texts move to
    // `sinLogo` and no space is kept for it.
    if (!a.logo.isEmpty() && !QImage(a.logo).isNull()) {
        report::Element logo = RotuloPx(QStringLiteral("QRImageLogo"), a.logo, 0, 0, AnchoLogo);
        logo.kind = report::ElementKind::Image;
        // The label's height came from its font size, which means nothing for a picture.
        logo.height = AltoLogo * Px;
        elementos.push_back(logo);
        x = AnchoLogo + tras;
        alto = AltoLogo;
    }
    QStringList lineas{a.nombre, a.direccion, a.telefono, a.comentario};
    if (conCuit)
        lineas << LineaDeCuit(a.cuit, a.matricula);
    double y = 0;
    for (int i = 0; i < lineas.size(); ++i) {
        const double puntos = i == 0 ? 11 : 8;
        elementos.push_back(RotuloPx(QStringLiteral("QRLabelAdmin%1").arg(i + 1), lineas.at(i), x, y, 400, puntos, i == 0));
        // An empty line still takes its step, so the texts keep their places. The name takes 11 *
        // 1.7 = 18.7 pixels and the others 13.6 each: 73.1 for five lines.
        y += puntos * 1.7;
    }
    // The taller side counts: 76 beside a logo, 73.1 for five lines without one.
    alto = std::max(alto, y);
    return elementos;
}

report::Band PieDePagina(const QString &nombre, double alto, double ancho)
{
    // `BandaPx` expects pixels, so the millimetres are divided by `Px` here and multiplied back
    // there.
    report::Band pie = BandaPx(report::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), alto / Px);
    // The name gets what is left after the first 260 pixels; in a band no wider than that it would
    // be hidden.
    pie.elements = {RotuloPx(QStringLiteral("QRLabelPag"), QStringLiteral("Pág."), 0, 2, 24),
                    Sistema(QStringLiteral("QRSysDataPagina"), report::SystemDataKind::PageNumber, 24, 2, 40,
                            report::Alignment::Left),
                    Sistema(QStringLiteral("QRSysDataFecha"), report::SystemDataKind::DateTime, 100, 2, 160,
                            report::Alignment::Left),
                    RotuloPx(QStringLiteral("QRLabelAdminPie"), nombre, 260, 2, ancho - 260, 7, false, report::Alignment::Right)};
    pie.frame.top = true;
    return pie;
}

std::vector<report::Element> FechaDeImpresion(double ancho, double y)
{
    // The two parts fill the last 110 pixels, 36 for the word and 74 for the date, so their widths
    // and offsets must change together.
    return {RotuloPx(QStringLiteral("QRLabelFecha"), QStringLiteral("Fecha: "), ancho - 110, y, 36, 8),
            Sistema(QStringLiteral("QRSysDataHoy"), report::SystemDataKind::Date, ancho - 74, y, 74, report::Alignment::Right, 8)};
}
