#pragma once

#include "quor/slips/disenos/TFormBoletas.h"

// Slips with two due dates (slip type 200): the default slip with the amount due at each date,
// the second raised by the interest on the capital, without receipt number.
class TFormBoletasVence2 : public TFormBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasVence2"); }
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto, report::Report &reporte) const override;

protected:
    bool conRecibo() const override { return false; }
    void redondearYEscribir(ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto) const override;
};
