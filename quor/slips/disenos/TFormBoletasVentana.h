#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"

// Slips for window envelopes (slip type 291): the owner's postal lines where the envelope's
// window shows them, the fixed charges, the balances of the other accounts, whole-peso rounding
// when the building rounds, and the receipts; no receipt number.
class TFormBoletasVentana : public DisenoDeBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasVentana"); }
    LecturaDeBoleta lectura() const override { return {true, false, false}; }
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto, report::Report &reporte) const override;
    void llenarLinea(const ModeloDeBoleta &boleta, const SaldoDeOtraCuenta &saldo, report::Band &band) const override;

protected:
    // The letterhead, the period labels, the office's legal note and the fixed legend print.
    virtual bool completa() const { return true; }
};

// The owner's fixed charges as one line: "text $ amount", the second to fourth each after " / ".
QString GastosFijosDeBoleta(const DatosDeBoleta &datos);

inline constexpr double kDebeVentana = 125.9;
inline constexpr double kHaberVentana = 157.7;
