#pragma once

#include "reclamos/VentanaDeFichero.h"

#include <QList>

class QComboBox;
class QLabel;

// "Propietarios": the owners of one building at a time, chosen in the building combo. While it
// is shown the buildings are filtered to that one building; when it hides, both filters go, and
// the buildings' own filter stays off for the rest of the run.
class TFormPropietarios : public VentanaDeFichero
{
    Q_OBJECT
public:
    explicit TFormPropietarios(QWidget *parent = nullptr);

    void CBEdificiosChange();
    void BtnMailClick();

    QComboBox *CBEdificios;
    QLabel *LabelCodEdificio, *LabelLnk;
    ui::DBEdit *EditNombre;
    ui::DBGrid *GridListado;
    QPushButton *BtnMail;

protected:
    void alAgregar() override;
    bool confirmarBorrado() override;
    void FormShow() override;
    void FormHide() override;

private:
    QWidget *paginaDatos();

    // The building code of each item of CBEdificios, while the window is shown.
    QList<int> codigos_;
};

extern TFormPropietarios *FormPropietarios;
