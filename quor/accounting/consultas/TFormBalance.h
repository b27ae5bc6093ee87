#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Balance": a building's movements between two dates, grouped by account and rubro, opened by
// the transport and opening rows of a chosen period; in full or as totals only.
class TFormBalance : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBalance(QWidget *parent = nullptr);

    void CBEdificioChange();
    void BtnVerClick();

    QComboBox *CBEdificio, *CBCuenta;
    QDateEdit *DateDesde, *DateHasta;
    QSpinBox *EditPeriodo; // "Período con saldo inicial:"
    QRadioButton *RBResumido, *RBDetallado;
    QPushButton *BtnVer;

protected:
    void FormShow() override;

private:
    QStringList codigosEdificios_; // at the indexes of CBEdificio
};

extern TFormBalance *FormBalance;
