#pragma once

#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "platform/report/model/Report.h"

struct ModeloDeBoleta;

// The amount columns of a layout, millimetres from the band's left edge.
struct ColumnasDeBoleta {
    double debe = kColumnaDebe;
    double haber = kColumnaHaber;
};

// Fills the detail lines every slip with a summary prints: the period's expenses (`QRDBText7`),
// the previous balance (`QRDBText9`, without its "-"), the interest (`QRDBInteres`, or the legal
// text of a unit under legal action), the particular charges (`QRDBGastos_Ext`, without "-"), each
// in the debit or credit column by its sign, and the rounding line (`QRLabelRedondeo` with its
// title `QRLabelRedondeoTitle`, shown only when the slip rounds).
void LlenarDetalle(report::Report &reporte, const ModeloDeBoleta &boleta, ColumnasDeBoleta columnas = {});

// Shows or hides the titles of a balance block together.
void MostrarTitulos(report::Report &reporte, std::initializer_list<const char *> titulos, bool visibles);
