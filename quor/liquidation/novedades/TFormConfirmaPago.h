#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Forma de de pago" for a cash payment: the caller writes the payment date in
// LabelFechadePago and proposes the amount in EditMonto, which after "Aceptar" holds what is
// paid. "Aceptar" waits for an amount above 0. It writes no table.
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
