#pragma once

#include "platform/ui/FormBase.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Vender divisas": the sale of a held amount at the rate the user types, showing the exchange
// difference against the purchase rate (red for a loss). Closes with OK on "Aceptar", the
// difference worked out from the rate typed then.
class TFormVenderDivisas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormVenderDivisas(QWidget *parent = nullptr);

    // Readies the dialog for `cantidad` units bought at `compra`: sale rate, value and difference
    // cleared, so a sale never books the figures of the one before.
    void Preparar(double cantidad, double compra);
    // Sale value and difference from the sale rate typed; false, with nothing changed, when the
    // rate is empty or cannot be read.
    bool Calcular();

    // The last difference worked out, in ten-thousandths of a peso: positive is a gain, and the
    // sale rate it was worked out from.
    qint64 Diferencia = 0;
    double CotizacionDeVenta = 0;

    QLineEdit *EditCantidad, *EditCotiz1, *EditCotiz2, *EditImporte1, *EditImporte2;
    QLabel *LabelDif;
    QPushButton *SpeedButton1, *BtnAceptar, *BtnCancelar;

private:
    // The sale rate typed; nothing, with what the user is told in `motivo`, when it is empty, no
    // amount, or no price (0 or less).
    std::optional<double> cotizacionDeVenta(QString &motivo) const;
    // A rate that cannot be booked is told, and stays typed with the focus for mending.
    void aceptar();

    double cantidad_ = 0, compra_ = 0;
};

extern TFormVenderDivisas *FormVenderDivisas;
