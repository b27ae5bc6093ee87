#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

class QPushButton;
class TDM1;

// "Seleccionar propietario" of the council dialog: the owners table as the caller left it
// filtered, read-only; the caller reads the current owner when the result is OK. Made for one
// use; it neither filters nor moves the owners table itself (but for the row the user picks).
class TFormSelectPropietario2 : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSelectPropietario2(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormSelectPropietario2() override;

    ui::DBGrid *DBGrid1;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;
};
