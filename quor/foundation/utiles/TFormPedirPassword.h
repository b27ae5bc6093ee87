#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The password prompt: a title, a prompt and an edit that shows "*" for each character, with
// "Aceptar" (default) and "Cancelar". Sized in dialog units of its font and centred on the
// screen.
class TFormPedirPassword : public ui::FormBase
{
    Q_OBJECT
public:
    TFormPedirPassword(const QString &titulo, const QString &indicacion, const QString &valorInicial,
                       QWidget *parent = nullptr);

    QLabel *LabelIndicacion;
    QLineEdit *EditPassword;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

protected:
    void FormShow() override;
};

// Asks for a password in a new TFormPedirPassword. `valor` takes `valorInicial` first, and the
// typed text when the user accepts; the result says whether the user accepted.
bool PedirPassword(const QString &titulo, const QString &indicacion, const QString &valorInicial,
                   QString &valor);
