#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"

// The Pago Fácil and RIPSA slips in one band: TFormBoletasPagoFacil (slip types 305 and 292,
// with the network's legend) and TFormBoletasPagoFacil2 (306, pre-printed stationery: the data
// only). Two halves side by side: the owner's and the network's.
class DisenoPagoFacil : public DisenoDeRed
{
public:
    explicit DisenoPagoFacil(bool preimpreso);

    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;

private:
    bool preimpreso_;
};
