#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// "Confirmar la eliminación" of the claims program: the question, the row's title (cut to 44
// characters), its description and one icon of the row's kind. exec() returns Yes (6) for "Si"
// and No (7) for "No".
class TFormBorrarMensaje : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBorrarMensaje(QWidget *parent = nullptr);

    // Kind 0 a claim, 1 an owner, 2 a supplier, 3 a building; any other shows no icon.
    void Preparar(const QString &mensaje, const QString &titulo, const QString &descripcion, int tipo);

    QLabel *LabelMsg, *LabelTitle, *LabelDescription;
    QLabel *ImageDoc, *ImageProp, *ImageProv, *ImageEdificio;
    QPushButton *BtnSi, *BtnNo;

protected:
    void FormShow() override;

private:
    QString mensaje_;
};
