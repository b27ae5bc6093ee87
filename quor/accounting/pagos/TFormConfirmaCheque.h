#pragma once

#include "platform/db/storage/ColumnRule.h"
#include "platform/ui/FormBase.h"

class ElectorDeCuenta;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct CuentaBancaria;
namespace db { class Field; }

// "Forma de de pago" for a cheque: its payment date (a month ahead when shown, or so many days
// ahead moved off the weekend, or today), number, bank account and amount. The caller offers the
// accounts (CuentasBancarias) and proposes the amount; "Aceptar" waits for an account and an
// amount above 0, and refuses a number the column the caller keeps it in cannot hold (the dialog
// stays with what was typed, the number selected). It writes no table.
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

    // Where the caller keeps the cheque's number: a whole-number column (a payment order's means)
    // takes a whole number within its range, a text column (a deferred cheque's) as many
    // characters as it holds. Set before each use.
    void GuardarNumeroEn(const db::Field &campo);

protected:
    void FormShow() override;

private:
    void ActualizarAceptar();
    // Why the number typed cannot be kept; empty when it can.
    QString RechazoDelNumero() const;

    bool numeroEntero_ = false;
    db::ColumnCheck reglaDelNumero_;
};

extern TFormConfirmaCheque *FormConfirmaCheque;
