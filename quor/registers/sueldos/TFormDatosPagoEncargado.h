#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Datos de los pagos": the payment and deposit data of the current slip of `Sueldos`.
class TFormDatosPagoEncargado : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDatosPagoEncargado(QWidget *parent = nullptr);

    // Fills the dialog from the current slip and, on "Aceptar", writes it back; false when the
    // user cancelled or the slip could not be written (the user has been told).
    bool Editar();

    QLineEdit *EditLugarFecha, *EditBanco, *EditCuenta, *EditLeyMes, *EditLeyBanco;
    QComboBox *CBFormaPago;
    QDateEdit *DateLeyFecha;
    QPushButton *BtnAceptar, *BtnCancelar;
};

extern TFormDatosPagoEncargado *FormDatosPagoEncargado;
