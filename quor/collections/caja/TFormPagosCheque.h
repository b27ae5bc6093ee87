#pragma once

#include "quor/collections/cobranza/ValoresRecibidos.h"

#include "platform/ui/FormBase.h"

#include <QDate>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM1;

// "Pagos con cheques, depósitos o transferencias": one value received at the collections desk,
// a cheque or money paid into one of the building's bank accounts, for the owner and building
// the data module stands on. The desk sets Editando (and, to edit, Mostrar) before showing it
// and reads Valor() after OK; it writes no table.
class TFormPagosCheque : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPagosCheque(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormPagosCheque() override;

    QLabel *LabelTitular, *LabelEdificio, *LabelCheque, *LabelFecha, *LabelCobro;
    QLineEdit *EditNumero, *EditBanco, *EditNota;
    QComboBox *CBCuentasBancarias;
    QDoubleSpinBox *EditImporte;
    QDateEdit *DateRecep, *DateCobro;
    QButtonGroup *RGTipodePago;
    QPushButton *BtnCobro; // opens the popup of collection dates
    QPushButton *BtnAceptar, *BtnCancelar;

    bool Editando = false;
    QDate FechaCobranza;    // the desk's collection date, for a new value
    int IndiceCuenta = -1;  // the chosen bank account in the combo
    QStringList CodigosCuentas;

    // Fills the dialog with a value of the list, to edit it.
    void Mostrar(const TMyCheque &valor);
    // The value as the dialog holds it.
    TMyCheque Valor() const;

    void RGTipodePagoClick();
    void CBCuentasBancariasChange();
    void DateCobroChange();
    // A popup item: the collection date `dias` days from today.
    void N15das1Click(int dias);

protected:
    void FormShow() override;

private:
    int tipo() const;
    void llenarCuentas();

    TDM1 &dm_;
};
