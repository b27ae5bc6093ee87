#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"

// "Boletas", the default slip (every slip type the dispatch does not list): on A4, the owner's
// summary with the balances of the other accounts, the receipt authorised for the owner and the
// receipts for processing and for the administration. No payment code.
class TFormBoletas : public DisenoDeBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletas"); }
    LecturaDeBoleta lectura() const override { return {true, false}; }
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto, report::Report &reporte) const override;
    void llenarLinea(const ModeloDeBoleta &boleta, const SaldoDeOtraCuenta &saldo, report::Band &band) const override;

protected:
    // Who the slip is addressed to, in its captions: "PROPIETARIO" or "OPERADOR".
    virtual QString destinatario() const { return QStringLiteral("PROPIETARIO"); }
    // The receipt number and the registration line print.
    virtual bool conRecibo() const { return true; }
    // The total, rounded as the layout rounds, with its words.
    virtual void redondearYEscribir(ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto) const;
};
