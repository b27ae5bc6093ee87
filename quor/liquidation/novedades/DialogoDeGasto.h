#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <utility>

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the two dialogs of an owner's particular charge share: "Gastos" with the building, the
// owner (`propietario`, the control each shows it in), date, "Concepto:", "Monto:" and the rows
// `despues`, then "Aceptar" (OK) and "Cancelar" (Cancel). The caller reads what was entered.
class DialogoDeGasto : public ui::FormBase
{
    Q_OBJECT
public:
    QLabel *LabelEdificio;
    QDateEdit *DatePicker1;
    QLineEdit *EditConcepto;
    QDoubleSpinBox *EditMonto;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    DialogoDeGasto(QWidget *parent, const QString &titulo, QWidget *propietario,
                   const QList<std::pair<QString, QWidget *>> &despues = {});

    // "Aceptar" refuses an amount that is no charge (0 or less, past the books' range) in "Monto:";
    // a derived dialog names it after checks of its own that come first.
    void ExigirMontoDeCargo();

    // The controls the derived dialog handed over, now children of this one.
    QWidget *propietario_;
    QList<QWidget *> despues_;
};
