#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// The delete confirmation "Confirmar la eliminación". The caller may put its own question into
// `Mensaje` before showing it; exec() returns 6 for "Si" and 7 for "No".
class TFormBorrarMensaje : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBorrarMensaje(QWidget *parent = nullptr);

    QString Mensaje;

    QLabel *Image;
    QLabel *LabelMsg;
    QPushButton *BtnSi;
    QPushButton *BtnNo;

protected:
    void FormShow() override;
};
