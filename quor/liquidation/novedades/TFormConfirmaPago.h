#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Confirmar pago": the payment date and the amount to pay of a voucher, which the user may
// change. OK confirms and EditMonto then holds the amount; it writes no table.
class TFormConfirmaPago : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConfirmaPago(QWidget *parent = nullptr);

    QLabel *LabelFechadePago;
    QDoubleSpinBox *EditMonto;
    QPushButton *BtnAceptar, *BtnCancelar;
};

extern TFormConfirmaPago *FormConfirmaPago;
