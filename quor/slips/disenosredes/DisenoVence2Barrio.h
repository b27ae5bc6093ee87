#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"

// TFormBoletasVence2Barrio (slip type 201): the statement with the other accounts row by row
// and two due dates; no code; the receipt number on the three coupons.
class DisenoVence2Barrio : public DisenoDeRed
{
public:
    DisenoVence2Barrio();
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
};
