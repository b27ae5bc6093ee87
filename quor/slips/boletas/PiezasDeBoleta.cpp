/*
 * Makes the report elements of which slips are composed and changes them later by name. Rotulo
 * starts from the register prints' Etiqueta, while frames, lines, pictures and bar codes start
 * from Recuadro and then change what differs. Poner, Mover and Mostrar go through Elemento, so a
 * wrong name is handled in one place.
 */
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include "platform/report/barcode/Barcode.h"

namespace {

// A layout's own element; a name it lacks is its mistake, which a release build survives by
// writing into a spare element that nothing prints.
report::Element &Elemento(report::Report &reporte, const QString &nombre)
{
    report::Element *e = reporte.findElement(nombre);
    Q_ASSERT_X(e, "PiezasDeBoleta", qPrintable(nombre));
    // One element shared by every missing name; it belongs to no report, so what is written to it
    // is lost.
    static report::Element sobrante;
    return e ? *e : sobrante;
}

} // namespace

report::Element Rotulo(const QString &nombre, const QString &texto, double left, double top, double ancho,
                       double tamano, bool negrita, report::Alignment alineacion)
{
    report::Element e = Etiqueta(nombre, texto, left, top, ancho, tamano, negrita);
    // Overrides Etiqueta's height: 8 points give 3.6 mm, which fits the 4 mm step, and 12 points
    // give 5.4 mm.
    e.height = tamano * 0.45; // the slips' lines stand 4 mm apart
    e.alignment = alineacion;
    return e;
}

report::Element Recuadro(const QString &nombre, double left, double top, double ancho, double alto)
{
    report::Element e;
    e.kind = report::ElementKind::Shape;
    e.shape = report::ShapeKind::Rectangle;
    e.name = nombre;
    e.left = left;
    e.top = top;
    e.width = ancho;
    e.height = alto;
    return e;
}

report::Element LineaHorizontal(const QString &nombre, double left, double top, double ancho)
{
    report::Element e = Recuadro(nombre, left, top, ancho, 0.5);
    e.shape = report::ShapeKind::HorizontalLine;
    return e;
}

report::Element Imagen(const QString &nombre, double left, double top, double ancho, double alto)
{
    report::Element e = Recuadro(nombre, left, top, ancho, alto);
    // The kind alone turns the frame into a picture; the caller puts the file's path in `text`, as
    // AgregarMembrete does.
    e.kind = report::ElementKind::Image;
    return e;
}

report::Element BarrasI25(const QString &nombre, double left, double top, double ancho, double alto)
{
    report::Element e = Recuadro(nombre, left, top, ancho, alto);
    // Bars are plain text in a bar-code font, so Poner can fill them like any label.
    e.kind = report::ElementKind::Label;
    e.font.family = QString::fromLatin1(report::kInterleaved2of5Font);
    return e;
}

report::Element BarrasCode128(const QString &nombre, double left, double top, double ancho, double alto)
{
    // Differs from BarrasI25 in the font only, so a change to that function's box or kind reaches
    // both.
    report::Element e = BarrasI25(nombre, left, top, ancho, alto);
    e.font.family = QString::fromLatin1(report::kCode128Font);
    return e;
}

void Poner(report::Report &reporte, const QString &elemento, const QString &texto)
{
    Elemento(reporte, elemento).text = texto;
}

void Mover(report::Report &reporte, const QString &elemento, double left)
{
    Elemento(reporte, elemento).left = left;
}

void Mostrar(report::Report &reporte, const QString &elemento, bool visible)
{
    Elemento(reporte, elemento).visible = visible;
}
