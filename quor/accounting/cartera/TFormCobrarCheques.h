#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Registrar cheque": where and how the cheque `Caja` stands on is deposited: the bank account
// by its code (or picked), the rubro of the bank movement, the date, the detail and the amount.
// Closes with OK on "Aceptar"; the list window books the deposit.
class TFormCobrarCheques : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCobrarCheques(QWidget *parent = nullptr);

    // Finds the code typed among the accounts offered and shows whose it is.
    void EditCodChange();
    void BtnBuscarClick();
    void CBSubcuentaChange();

    // Set by the caller before showing: the cheque's building code.
    QString EdificioCheque;
    // The choice, read by the caller: the bank account's NUMERO, the rubro's code and the current
    // period of the account's building.
    int CuentaElegida = 0;
    QString SubcuentaElegida;
    int PeriodoEdificio = 0;

    QLineEdit *EditCod;
    QPushButton *BtnBuscar;
    QLabel *LabelError, *LabelEdificio, *LabelCuenta;
    QComboBox *CBSubcuenta;
    QDateEdit *DateTimePicker1;
    QLineEdit *EditDetalle;
    QDoubleSpinBox *EditMonto;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void ponerCodigo(const QString &codigo);
    bool leerPeriodo(const std::function<void()> &lectura);
    // An account that could not be read is told once while the reads keep failing, not at every key.
    bool cuentaIlegibleDicha_ = false;
};

extern TFormCobrarCheques *FormCobrarCheques;
