#pragma once

#include "quor/liquidation/novedades/TFormNovedades.h"
#include "tests/quor/liquidation/ComprobanteDePrueba.h"

#include <QString>

#include <functional>

// The voucher window shown over the vouchers' fixture, with helpers that do what a person does.
class VentanaDeComprobantes : public ComprobanteDePrueba
{
protected:
    void SetUp() override;
    void TearDown() override;

    // What a person does in a modal dialog once it is up.
    static void AlAbrirse(std::function<void()> accion);
    // Picks the item shown as `texto` in `combo` (fails when there is none).
    static void Elegir(QComboBox *combo, const QString &texto);
    // "Agregar", then the supplier, building, account, rubro, number and amount of an invoice.
    void completar(const QString &proveedor, const QString &numero, double importe);

    TFormNovedades *ventana = nullptr;
};
