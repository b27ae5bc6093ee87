#pragma once

#include "quor/accounting/proveedores/DialogoDeCuenta.h"

class QRadioButton;

// "Notas de Débito/Crédito a proveedores": a note that changes the supplier's account alone.
class TFormNotasDCProve : public DialogoDeCuenta
{
    Q_OBJECT
public:
    explicit TFormNotasDCProve(QWidget *parent = nullptr);

    QLineEdit *EditDetalles, *EditImporte;
    QComboBox *CBEdificio;
    QDateEdit *DatePicker1;
    QRadioButton *RBDebito, *RBCredito; // RGNotaDC
    int EdificioElegido = -1;           // kept on "Aceptar"

protected:
    void FormShow() override;
    void Recordar() override;
};
