#pragma once

#include "platform/report/model/Report.h"

#include <QString>

#include <initializer_list>

// The pieces the program's fixed report layouts are built from (millimetres).

// A label, data field, expression or system value of `puntos` points, as high as its font needs.
// A data field shows the field named `texto`.
report::Element ElementoDeTexto(report::ElementKind tipo, const QString &texto, double izquierda, double arriba, double ancho,
                                double puntos = 9, bool negrita = false);

// An empty band of its kind, height and name.
report::Band BandaDeReporte(report::BandKind tipo, double alto, const QString &nombre);

// A column of a fixed list: its heading, the field it shows, its width and whether it is an
// amount (right aligned, "#0.00").
struct ColumnaDeReporte {
    const char *titulo;
    const char *campo;
    double ancho;
    bool importe = false;
};
// The columns side by side from the left edge: headings into `encabezado`, fields into `detalle`.
// A text column wraps a text longer than its width onto more lines, the row growing to show it
// whole; an amount stays on one line.
void AgregarColumnas(report::Band &encabezado, report::Band &detalle, std::initializer_list<ColumnaDeReporte> columnas,
                     double puntos);
