#pragma once

#include "quor/accounting/proveedores/DialogoDeCuenta.h"

class QLabel;

// "Saldo inicial": the opening balance of a supplier's account; a positive amount is in the
// supplier's favour.
class TFormSaldoInicialProve : public DialogoDeCuenta
{
    Q_OBJECT
public:
    explicit TFormSaldoInicialProve(QWidget *parent = nullptr);

    QLabel *LabelProveName;
    QLineEdit *EditConcepto, *EditMonto;
    QDateEdit *DatePicker1;

protected:
    void FormShow() override;
};
