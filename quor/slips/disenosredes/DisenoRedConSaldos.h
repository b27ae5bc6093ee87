#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"
#include "quor/slips/redes/ModeloRedConSaldos.h"

#include "platform/report/model/Types.h"

// The Pago Fácil, RIPSA and Rapipago layouts with a balance sub-detail: TFormBoletasPF2,
// TFormBoletasPF2_Dravo, TFormBoletasPF3, TFormBoletasPF5, TFormBoletasRP2 and
// TFormBoletasRipsa2, each an instance with its own paper, band heights and stub heading.
class DisenoRedConSaldos : public DisenoDeRed
{
public:
    struct Formato {
        QString nombre;             // the window's name
        RedConSaldos red;
        report::PaperSize papel;
        double cabecera, linea, pie; // band heights, mm
        QString titulo;             // the report's title
        QString encabezado;         // the stub's heading
        bool nombreDeHoja;          // the first detail line reads the sheet's name
    };
    explicit DisenoRedConSaldos(Formato formato);

    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;

    // The six layouts of this kind.
    static QList<Formato> formatos();

private:
    Formato formato_;
};
