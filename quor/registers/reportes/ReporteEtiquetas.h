#pragma once

#include "platform/report/model/Report.h"

class QWidget;
class TDM1;

// The label sheet shared by every building ("Etiquetas.db"), in millimetres.
struct HojaDeEtiquetas {
    double anchoPapel = 210;
    double largoPapel = 297;
    double margenSuperior = 0;
    double margenInferior = 0;
    double margenIzquierdo = 0;
    double margenDerecho = 0;
    double altoEtiqueta = 25;
    int columnas = 1;
    double espacioEntreColumnas = 0;
};

// The options of the buildings window's page "Etiquetas".
struct OpcionesDeEtiquetas {
    bool sinCodigoYUnidad = false;  // "No incluir código y unidad en las etiquetas (primer línea)"
    bool centrar = false;           // "Centrar"
    bool negrita = false;           // "Negrita"
};

// The sheet as the current (first) row of the label table holds it; the defaults for an empty one.
HojaDeEtiquetas LeerHojaDeEtiquetas(TDM1 &dm);

// The address labels of the owners the report's table "Propietarios" holds: one detail band per
// label flowing down the page's columns, with five lines from the top (code and unit in 8 points,
// then name, address, postal code and town, and province in 10 points), each starting 16 screen
// units (at 96 per inch) from the label's left edge, growing downwards and wrapping.
report::Report ReporteDeEtiquetas(const HojaDeEtiquetas &hoja, const OpcionesDeEtiquetas &opciones);

// "Imprimir" of the page "Etiquetas": the labels of building `edificio`'s owners marked for labels,
// previewed modally; the warning "No hay propietarios seleccionados para generar etiquetas." when
// none is marked. Owners that could not all be read are told, and nothing is previewed. The
// owners' filter is cleared afterwards. Returns the pages printed.
int ImprimirEtiquetas(TDM1 &dm, int edificio, const OpcionesDeEtiquetas &opciones, QWidget *parent = nullptr);
