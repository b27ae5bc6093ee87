#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"

// TFormBoletasPF4 (slip type 295): the Pago Fácil slip in one band with the other accounts as
// lines of a memo; the owner's half, the network's half and two receipt halves.
class DisenoPF4 : public DisenoDeRed
{
public:
    DisenoPF4();
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
};
