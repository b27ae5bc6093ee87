#pragma once

#include "quor/liquidation/novedades/DialogoDeGasto.h"

class QComboBox;

// "Nuevo gasto particular": the owner (from a list the caller fills), date, concept and amount of
// a particular charge in the building of the current ledger movement. The caller does the rest,
// as the dialog's accepting action. "Aceptar" refuses a charge without an owner or whose amount
// is no charge.
class TFormAddGasto2 : public DialogoDeGasto
{
    Q_OBJECT
public:
    explicit TFormAddGasto2(QWidget *parent = nullptr);

    QComboBox *CBPropietarios;

protected:
    void FormShow() override;
};

extern TFormAddGasto2 *FormAddGasto2;
