#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Agregar concepto a cobrar" / "Modificar concepto a cobrar": one item of the payment coupon,
// its text and its amount, which must be above 0.
class TFormAgregarDetalleCupon : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAgregarDetalleCupon(QWidget *parent = nullptr);

    QLabel *LabelTitle;
    QLineEdit *EditDetalle;
    QDoubleSpinBox *EditMonto;
    QPushButton *BtnAceptar, *BtnCancelar;
};
