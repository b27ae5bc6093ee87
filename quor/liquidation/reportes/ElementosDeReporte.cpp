/*
 * Makes the bands and elements of the liquidation reports from measures in pixels, turning them
 * into the millimetres of the report model. The element makers share one base that sets place,
 * size and font, and then add what their kind needs.
 */
#include "quor/liquidation/reportes/ElementosDeReporte.h"

namespace {

report::Element Base(report::ElementKind tipo, const QString &nombre, double x, double y, double ancho, double puntos)
{
    report::Element e;
    e.kind = tipo;
    e.name = nombre;
    e.left = x * Px;
    e.top = y * Px;
    e.width = ancho * Px;
    // The height follows from the print, not from the caller: points to millimetres and a quarter
    // more for the line, so 8 points give 8 * 25.4 / 72 * 1.25 = 3.5 mm.
    e.height = puntos * 25.4 / 72 * 1.25;
    e.font.size = puntos;
    // A column that is not printed can be given a width of 0: its element exists, and can still be
    // found by name, but is hidden.
    e.visible = ancho > 0;
    return e;
}

} // namespace

report::Band BandaPx(report::BandKind tipo, const QString &nombre, double alto)
{
    report::Band b;
    b.kind = tipo;
    b.name = nombre;
    b.height = alto * Px;
    b.color = Qt::white;
    return b;
}

report::Element RotuloPx(const QString &nombre, const QString &texto, double x, double y, double ancho, double puntos,
                         bool negrita, report::Alignment alineacion)
{
    report::Element e = Base(report::ElementKind::Label, nombre, x, y, ancho, puntos);
    e.text = texto;
    e.font.bold = negrita;
    e.alignment = alineacion;
    return e;
}

report::Element CampoPx(const QString &nombre, const QString &campo, double x, double y, double ancho,
                        const QString &mascara, double puntos)
{
    report::Element e = Base(report::ElementKind::DataField, nombre, x, y, ancho, puntos);
    e.dataField = campo;
    e.mask = mascara;
    // The mask decides the side: a field with one is taken as an amount and set right, one without
    // as text and set left.
    e.alignment = mascara.isEmpty() ? report::Alignment::Left : report::Alignment::Right;
    return e;
}

report::Element ExpresionPx(const QString &nombre, const QString &expresion, double x, double y, double ancho,
                            const QString &mascara, double puntos, bool negrita)
{
    report::Element e = Base(report::ElementKind::Expression, nombre, x, y, ancho, puntos);
    // A computed value carries its expression in `text`, where a label has its fixed words; a
    // field goes in `dataField` instead.
    e.text = expresion;
    e.mask = mascara;
    e.font.bold = negrita;
    e.alignment = report::Alignment::Right;
    return e;
}

void Colocar(report::Element &e, double x, double ancho)
{
    e.left = x * Px;
    e.width = ancho * Px;
    // Visibility is set anew each time, so an element hidden for one row shows again when it is
    // next given a width.
    e.visible = ancho > 0;
}
