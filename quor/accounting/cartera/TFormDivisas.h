#pragma once

#include "platform/ui/FormBase.h"

class QPushButton;
namespace ui { class DBGrid; }

// "Tipos de divisas": the currencies the desk takes, edited in the grid. Insert, or Down on the
// last row, adds one (numbered after the last code); "Borrar" deletes the current one.
class TFormDivisas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDivisas(QWidget *parent = nullptr);

    void BtnBorrarClick();

    ui::DBGrid *DBGrid1;
    QPushButton *BtnBorrar, *BtnCerrar;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

extern TFormDivisas *FormDivisas;
