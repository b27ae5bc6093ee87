#pragma once

#include "quor/accounting/proveedores/DialogoDeCuenta.h"

// "Modificación de registro": new date, building, concept and amount of an account row. Every
// building is offered, so that a row of any building can be shown as it is; "Aceptar" asks for one.
class TFormModificaCtaCteProveedor : public DialogoDeCuenta
{
    Q_OBJECT
public:
    explicit TFormModificaCtaCteProveedor(QWidget *parent = nullptr);

    // Fills the list with every building and chooses the one named `edificio` (none when absent).
    void Llenar(const QString &edificio);

    QDateEdit *DatePicker;
    QComboBox *CBEdificios;
    QLineEdit *EditConcepto, *EditMonto;
};
