#pragma once

#include "reclamos/VentanaDeFichero.h"

class QLabel;

// "Proveedores": the suppliers Quor and the claims program share. Claims keep a deleted
// supplier's name.
class TFormProveedores : public VentanaDeFichero
{
    Q_OBJECT
public:
    explicit TFormProveedores(QWidget *parent = nullptr);

    void BtnMailClick();

    ui::DBEdit *EditNombre;
    ui::DBGrid *GridListado;
    QPushButton *BtnMail;
    QLabel *LabelLnk;

protected:
    void alAgregar() override;
    bool confirmarBorrado() override;
};

extern TFormProveedores *FormProveedores;
