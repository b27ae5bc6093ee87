#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// "Modificar Importe": the amount a paid voucher had and the one it takes.
class TFormModificarImporte : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormModificarImporte(QWidget *parent = nullptr);

    QLineEdit *EditAnterior;
    QDoubleSpinBox *EditNuevo;
    QPushButton *BtnAceptar, *BtnCancelar;
};
