/*
 * Builds the elements and bands that fixed report layouts are put together from. AgregarColumnas
 * lays a heading and a data cell for each column at the same left position and width, which keeps
 * the two bands aligned.
 */
#include "quor/registers/reportes/PiezasDeReporte.h"

report::Element ElementoDeTexto(report::ElementKind tipo, const QString &texto, double izquierda, double arriba, double ancho,
                                double puntos, bool negrita)
{
    report::Element e;
    // The same argument fills a different member by kind: a field name for a data field, the text
    // or expression for the others.
    e.kind = tipo;
    (tipo == report::ElementKind::DataField ? e.dataField : e.text) = texto;
    e.left = izquierda;
    e.top = arriba;
    e.width = ancho;
    // Points become millimetres (25.4 / 72) with 30% added for line spacing: 9 points give about
    // 4.13 mm.
    e.height = puntos * 25.4 / 72 * 1.3;
    e.font.size = puntos;
    e.font.bold = negrita;
    return e;
}

report::Band BandaDeReporte(report::BandKind tipo, double alto, const QString &nombre)
{
    report::Band b;
    b.kind = tipo;
    b.height = alto;
    b.name = nombre;
    return b;
}

void AgregarColumnas(report::Band &encabezado, report::Band &detalle, std::initializer_list<ColumnaDeReporte> columnas,
                     double puntos)
{
    // Running left edge: widths of 20 and 50 put the third column at 70.
    double x = 0;
    for (const ColumnaDeReporte &c : columnas) {
        report::Element cabeza = ElementoDeTexto(report::ElementKind::Label, QString::fromLatin1(c.titulo), x, 0, c.ancho, puntos, true);
        report::Element celda = ElementoDeTexto(report::ElementKind::DataField, QString::fromLatin1(c.campo), x, 0, c.ancho, puntos);
        if (c.importe) {
            cabeza.alignment = celda.alignment = report::Alignment::Right;
            celda.mask = QStringLiteral("#0.00");
        } else {
            // A name longer than its column goes on in more lines of a taller row, never cut.
            celda.wordWrap = celda.autoStretch = true;
        }
        encabezado.elements.push_back(cabeza);
        detalle.elements.push_back(celda);
        x += c.ancho;
    }
}
