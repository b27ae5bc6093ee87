#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog of one council member; "Buscar" copies an owner of the council window's building.
class TFormConsejoABM : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConsejoABM(QWidget *parent = nullptr);

    // The building whose owners "Buscar" offers.
    int Edificio = 0;

    void BtnBuscarClick();

    QLabel *LabelABM;
    QLineEdit *EditNombre, *EditPisoDto, *EditCelular, *EditTelefono, *EditMail;
    QPushButton *BtnBuscar, *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;

private:
    void BtnAceptarClick();
};

extern TFormConsejoABM *FormConsejoABM;
