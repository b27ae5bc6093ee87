#pragma once

#include "platform/report/model/Report.h"

#include <QString>

// The pieces the program's fixed report layouts are built from (millimetres).

// A label, data field, expression or system value of `puntos` points, as high as its font needs.
// A data field shows the field named `texto`.
report::Element ElementoDeTexto(report::ElementKind tipo, const QString &texto, double izquierda, double arriba, double ancho,
                                double puntos = 9, bool negrita = false);

// An empty band of its kind, height and name.
report::Band BandaDeReporte(report::BandKind tipo, double alto, const QString &nombre);
