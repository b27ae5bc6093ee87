#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Reemplazar": the previous and the new amount of a fixed charge. The caller writes
// "Gasto " + the charge number into LabelGastoNro, shows it modally and on acceptance replaces
// the previous amount by the new one wherever it matches. Enter in "Importe anterior:" moves on
// to "Importe nuevo:", Enter there accepts.
class TFormReemplazarDialog : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormReemplazarDialog(QWidget *parent = nullptr);

    QLabel *LabelGastoNro;
    QDoubleSpinBox *EditAnterior;
    QDoubleSpinBox *EditNuevo;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
