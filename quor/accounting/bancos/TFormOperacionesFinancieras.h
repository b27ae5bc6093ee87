#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Operaciones financieras": moves an amount from one account to another, of one building or
// of two, as two ledger movements under "OPERACIONES FINANCIERAS". With "Volver a abrir luego
// de aceptar" ticked the window stays open for the next one.
class TFormOperacionesFinancieras : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormOperacionesFinancieras(QWidget *parent = nullptr);

    void CBEdificios1Change();
    void CBEdificios2Change();
    void RadioGroup1Click();
    void BtnAceptarClick();

    QDateEdit *DatePicker1;
    QButtonGroup *RadioGroup1;
    QComboBox *CBEdificios1, *CBCuentas1, *CBEdificios2, *CBCuentas2;
    QLabel *LabelEdificio2;
    QLineEdit *EditDetalle;
    QDoubleSpinBox *EditMonto;
    QCheckBox *CBContinuar;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;

private:
    void verificarAceptar();
    bool entreConsorcios() const;
};

extern TFormOperacionesFinancieras *FormOperacionesFinancieras;
