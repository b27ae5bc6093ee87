#pragma once

#include "platform/ui/FormBase.h"

class ElectorDeCuenta;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct CuentaBancaria;

// "Forma de de pago" for a cheque: its payment date (a month ahead when shown, or so many days
// ahead moved off the weekend, or today), number, bank account and amount. The caller offers the
// accounts (CuentasBancarias) and proposes the amount; "Aceptar" waits for an account and an
// amount above 0. It writes no table.
class TFormConfirmaCheque : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConfirmaCheque(QWidget *parent = nullptr);

    ElectorDeCuenta *Cuentas;
    QDateEdit *DateCobro;
    QLineEdit *EditNumero;
    QComboBox *CBAccounts;
    QDoubleSpinBox *EditImporte;
    QComboBox *ComboBox1; // the days deferred
    QPushButton *BtnChequeDelDia;
    QLabel *LabelEdificio;
    QPushButton *BtnAceptar, *BtnCancelar;
    int EdificioCuenta = -1; // the building of the account chosen

protected:
    void FormShow() override;

private:
    void ActualizarAceptar();
};

extern TFormConfirmaCheque *FormConfirmaCheque;
