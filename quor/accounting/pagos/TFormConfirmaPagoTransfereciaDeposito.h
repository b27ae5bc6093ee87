#pragma once

#include "platform/ui/FormBase.h"

class ElectorDeCuenta;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Forma de de pago" for a deposit or a transfer: its date (the caller's), amount, kind (kept
// from one use to the next), the supplier's account and, for a transfer, the bank account it
// leaves from. The caller offers the accounts; "Aceptar" waits for an account, for a deposit too,
// and an amount above 0. It writes no table.
class TFormConfirmaPagoTransfereciaDeposito : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConfirmaPagoTransfereciaDeposito(QWidget *parent = nullptr);

    bool EsTransferencia() const;

    ElectorDeCuenta *Cuentas;
    QDateEdit *DateCobro;
    QDoubleSpinBox *EditImporte;
    QButtonGroup *RGTipodePago; // 0 "Depósito", 1 "Transferencia"
    QRadioButton *RBDeposito, *RBTransferencia;
    QLineEdit *EditCtaDestino;
    QComboBox *CBAccounts;
    QLabel *LabelCtaOrigen, *LabelEdificioTitulo, *LabelEdificio;
    QPushButton *BtnAceptar, *BtnCancelar;
    int EdificioCuenta = -1; // the building of the account chosen

private:
    void ActualizarAceptar();
    void MostrarOrigen();
};

extern TFormConfirmaPagoTransfereciaDeposito *FormConfirmaPagoTransfereciaDeposito;
