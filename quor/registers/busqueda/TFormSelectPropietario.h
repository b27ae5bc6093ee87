#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

class QComboBox;
class QPushButton;
class TDM1;

// "Seleccionar propietario": a building list and its owners, for the collections window, which
// reads `PropietarioElegido` when the result is OK.
class TFormSelectPropietario : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSelectPropietario(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormSelectPropietario() override;

    QComboBox *CBEdificio;  // "Consorcio:"
    ui::DBGrid *DBGrid1;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    // An owner code the caller wants shown first (empty for none).
    QString PropietarioInicial;
    // The code of the owner current when the picker closed.
    QString PropietarioElegido;
    // The name of the building last chosen here; the collections window keeps it between uses
    // (empty at start).
    QString UltimoEdificio;

    void CBEdificioChange();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    TDM1 &dm_;
};
