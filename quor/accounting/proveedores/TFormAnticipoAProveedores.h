#pragma once

#include "quor/accounting/proveedores/DialogoDeCuenta.h"

class QLabel;

// "Anticipo a proveedores": an advance paid out of a building's cash account under a rubro.
class TFormAnticipoAProveedores : public DialogoDeCuenta
{
    Q_OBJECT
public:
    explicit TFormAnticipoAProveedores(QWidget *parent = nullptr);

    QLabel *LabelProveedor;
    QLineEdit *EditDetalles, *EditImporte;
    QComboBox *CBEdificio, *CBCuenta, *CBRubro;
    QDateEdit *DatePicker1;
    // Kept on "Aceptar".
    int EdificioElegido = -1, CuentaElegida = -1, RubroElegido = -1;

protected:
    void FormShow() override;
    void Recordar() override;

private:
    void cuentasDelEdificio();
    void habilitarAceptar();
};
