#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"

// TFormBoletasDetalladas (slip type 289): the detailed statement, one line per expense column
// with the owner's share, one due date, the receipt number with the building's code; no code.
class DisenoDetalladas : public DisenoDeRed
{
public:
    DisenoDetalladas();
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
};

// The registration line of the letterhead: "CUIT: " and "RPA: " with what of each is filled.
QString LineaDeMatricula(const QString &cuit, const QString &matricula);
