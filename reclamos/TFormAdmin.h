#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QLabel;
class QPushButton;

// "Personalización": the administrator's letterhead data and its optional logo.
class TFormAdmin : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAdmin(QWidget *parent = nullptr);

    void BtnSeleccionarClick();
    void BtnQuitarClick();
    void BtnAceptarClick();

    QLabel *PanelLogo, *LabelTamanio;
    QPushButton *BtnSeleccionar, *BtnQuitar, *BtnAceptar, *BtnCancelar;

    // The picture-open dialog, starting at the current logo: the file chosen or "". Tests answer it.
    std::function<QString(const QString &)> ElegirImagen;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Shows the picture of `archivo`; false when there is none or it cannot be read.
    bool mostrarLogo(const QString &archivo);
};

extern TFormAdmin *FormAdmin;
