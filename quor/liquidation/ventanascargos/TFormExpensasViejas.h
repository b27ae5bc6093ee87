#pragma once

#include "quor/liquidation/cargos/PeriodosAnteriores.h"

#include "platform/ui/FormBase.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Ingresar períodos anteriores": the old unpaid periods of an owner taken over, one debit per
// period of one amount, built into a list and entered into the owner's current account.
class TFormExpensasViejas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormExpensasViejas(QWidget *parent = nullptr);
    ~TFormExpensasViejas() override;

    QLabel *LabelTitulo;
    QDateEdit *DTPInicio, *DTPFin;
    QComboBox *CBFrecuencia;
    QLineEdit *EditImporte;
    QTreeWidget *ListView1;
    QPushButton *SpeedButton3, *SpeedButton2, *SpeedButton1, *BtnAceptar, *BtnCancelar, *Label11;

    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void BtnAceptarClick();

private:
    QList<PeriodoAnterior> periodos_; // the list's rows, in order
};

extern TFormExpensasViejas *FormExpensasViejas;
