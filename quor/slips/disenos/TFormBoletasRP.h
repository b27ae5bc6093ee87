#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"

// "Boletas Rapipago" (slip type 303): one A4 page per slip with the owner's summary, the other
// accounts due the same day, the paying part with the Rapipago bar code and two receipt halves.
// Writes the electronic-payment debt file of the building and sheet.
class TFormBoletasRP : public DisenoDeBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasRP"); }
    LecturaDeBoleta lectura() const override { return {false, true}; }
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto, report::Report &reporte) const override;
    bool escribeDeuda() const override { return true; }
    QString archivoDeDeuda(const ContextoDeBoletas &contexto) const override;
};
