#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace ui { class DBGrid; }

// "Divisas en cartera": the foreign currency received at the desk and not yet sold, of every
// building or of one; "Vender" sells the amount under the cursor, booking the exchange
// difference. Works on the data module's `Caja`.
class TFormVerDivisas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormVerDivisas(QWidget *parent = nullptr);

    void ActualizarVista();
    void BtnVenderClick();

    // The code of the rubro "DIFERENCIA DE CAMBIO", found at each sale.
    QString RubroDiferencia;

    QComboBox *CBEdificio;
    ui::DBGrid *DBGrid1;
    QLabel *PanelVacio;
    QPushButton *BtnVender, *BtnCerrar;

protected:
    void FormShow() override;
    void FormHide() override;
};

extern TFormVerDivisas *FormVerDivisas;
