#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// "Acerca de ...": the product, its version and who runs it on which computer.
class TFormAbout : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *parent = nullptr);

    QLabel *LabelProducto;
    QLabel *LabelVersion;
    QLabel *LabelUsuario;
    QLabel *LabelEquipo;
    QLabel *LabelContacto;
    QPushButton *BtnAceptar;
};

extern TFormAbout *FormAbout;
