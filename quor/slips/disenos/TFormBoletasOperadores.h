#pragma once

#include "quor/slips/disenos/TFormBoletas.h"

// Slips for operators (slip type 100): the default slip addressed to the "OPERADOR", rounded
// up to whole pesos when the building rounds, without receipt number or registration line.
class TFormBoletasOperadores : public TFormBoletas
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasOperadores"); }

protected:
    QString destinatario() const override { return QStringLiteral("OPERADOR"); }
    bool conRecibo() const override { return false; }
    void redondearYEscribir(ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto) const override;
};
