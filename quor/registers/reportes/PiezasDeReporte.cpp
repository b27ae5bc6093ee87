#include "quor/registers/reportes/PiezasDeReporte.h"

report::Element ElementoDeTexto(report::ElementKind tipo, const QString &texto, double izquierda, double arriba, double ancho,
                                double puntos, bool negrita)
{
    report::Element e;
    e.kind = tipo;
    (tipo == report::ElementKind::DataField ? e.dataField : e.text) = texto;
    e.left = izquierda;
    e.top = arriba;
    e.width = ancho;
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
