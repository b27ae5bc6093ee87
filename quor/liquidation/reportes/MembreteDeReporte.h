#pragma once

#include "quor/liquidation/reportes/DatosDeProrrateo.h"

#include "platform/report/model/Band.h"

#include <vector>

// "CUIT: " + CUIT + " - " + MATRICULA when both are filled, "CUIT: " + CUIT when only the first
// is, and MATRICULA alone otherwise.
QString LineaDeCuit(const QString &cuit, const QString &matricula);

// The letterhead at the top of a page header: the administrator's logo when its file holds a
// picture (a logo that cannot be read is left out), and his name, address, phone and comment
// beside it, `tras` pixels after the picture or at `sinLogo` pixels without one; with
// `conCuit` a line with his tax number under them. Returns the elements and, in `alto`, the
// pixels they take.
std::vector<report::Element> Membrete(const DatosDeAdministrador &a, double tras, double sinLogo, bool conCuit, double &alto);

// "Pág." and the page number, the date and time of printing and the administrator's name at
// the right edge of a band `ancho` pixels wide and `alto` millimetres high.
report::Band PieDePagina(const QString &nombre, double alto, double ancho);

// "Fecha: " and today's date at the right edge of a band `ancho` pixels wide.
std::vector<report::Element> FechaDeImpresion(double ancho, double y);
