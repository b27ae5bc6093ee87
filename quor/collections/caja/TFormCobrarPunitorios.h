#pragma once

#include "platform/ui/FormBase.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class TDM1;
struct CamposDePunitorio;

// "Cobro de punitorios por pago fuera de término": the late-payment interest on the expenses of
// the account at the collections desk, from the first due date of its last liquidation to the
// calculation date, for the building the data module stands on. The desk sets Vencimiento, the
// date and the capital before showing it and reads EditPunitorio after OK; it writes no table.
// The kind of calculation and the period stay as the clerk left them.
class TFormCobrarPunitorios : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCobrarPunitorios(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormCobrarPunitorios() override;

    QLabel *LabelEdificio, *LabelTasa, *LabelVencimiento, *LabelPorcentajeManual, *LabelMontoManual,
        *LabelPorciento;
    QDateEdit *DateAtraso;
    QSpinBox *EditDias, *EditPeriodo;
    QComboBox *CBTipoInteres;
    QDoubleSpinBox *EditInteres, *EditExpensa, *EditPunitorio;
    QPushButton *BtnCalcular, *BtnAceptar, *BtnCancelar;

    QDate Vencimiento; // the first due date; null when there is none

    // The days from the due date, the rate and the interest on the capital, as the kind chosen
    // says; nothing for "Monto fijo".
    void Calcular();
    void CBTipoInteresChange();

protected:
    void FormShow() override;

private:
    CamposDePunitorio camposDePunitorio() const;

    TDM1 &dm_;
    QFormLayout *campos_;
    QHBoxLayout *interes_; // the rate, "%" and "Calcular"
};
