#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"
#include "quor/slips/disenosredes/PiezasDeRed.h"
#include "quor/slips/redes/ModeloBapro.h"

#include "platform/report/model/Types.h"

// The BAPRO layouts TFormBoletasBapro, TFormBoletasBapro2, TFormBoletasBapro3 and
// TFormBoletasBapro4: a balance sub-detail and a BAPRO stub with the Code 128 code; each an
// instance with its own paper, band heights and wording.
class DisenoBapro : public DisenoDeRed
{
public:
    struct Formato {
        QString nombre;
        SlipBapro tipo;
        report::PaperSize papel;
        double cabecera, linea, pie;
    };
    explicit DisenoBapro(Formato formato);

    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;

    static QList<Formato> formatos();

private:
    Palabras palabras() const;

    Formato formato_;
};
