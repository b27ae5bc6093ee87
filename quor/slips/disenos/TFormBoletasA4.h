#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"

// "Boletas A4" (slip type 290): the data of the default slip for pre-printed stationery, with
// the particular-expense detail; no letterhead, rounding or words. The total is the row's
// subtotal plus the balance lines printed.
class TFormBoletasA4 : public DisenoDeBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasA4"); }
    LecturaDeBoleta lectura() const override { return {true, false, true}; }
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto, report::Report &reporte) const override;
    void llenarLinea(const ModeloDeBoleta &boleta, const SaldoDeOtraCuenta &saldo, report::Band &band) const override;
};

// The amount columns of this stationery, millimetres.
inline constexpr double kDebeA4 = 132.3;
inline constexpr double kHaberA4 = 164.6;
