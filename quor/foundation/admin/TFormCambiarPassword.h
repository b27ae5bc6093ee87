#pragma once

#include "platform/ui/FormBase.h"

class QLineEdit;
class QPushButton;

// "Cambiar contraseña": the old password, the new one and its repetition, all masked. "Aceptar"
// stores the new password's hash when the old one is right and the two new ones agree.
class TFormCambiarPassword : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCambiarPassword(QWidget *parent = nullptr);

    QLineEdit *EditAnterior;
    QLineEdit *EditNueva;
    QLineEdit *EditNueva2;
    QPushButton *BitBtn1;   // "Aceptar"
    QPushButton *BitBtn2;   // "Cancelar"

    void BitBtn1Click();
    // The new password once it was stored, for the administration window's password edit.
    QString PasswordNueva() const { return nueva_; }

protected:
    void FormShow() override;

private:
    QString nueva_;
};

extern TFormCambiarPassword *FormCambiarPassword;
