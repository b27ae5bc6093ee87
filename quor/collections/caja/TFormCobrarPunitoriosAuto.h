#pragma once

#include "quor/collections/cobranza/ImputacionDeCobranza.h"

#include "platform/ui/FormBase.h"

#include <QDate>
#include <QList>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TDM1;
struct CamposDePunitorio;

// "Cobranza con imputación automática": every account of the owner the desk stands on, with its
// capital, accumulated interest, days late, late-payment interest (worked out from the owner's
// first account's due dates) and particular expenses. The clerk checks the accounts to collect
// and confirms the amount received; the desk reads the checked rows and EditMonto after OK. It
// writes no table. The kind of calculation and the period stay as the clerk left them.
class TFormCobrarPunitoriosAuto : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCobrarPunitoriosAuto(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormCobrarPunitoriosAuto() override;

    enum Columna { ColCuenta, ColDescripcion, ColCapital, ColInteres, ColDias, ColPunitorios, ColGastos };

    QLabel *LabelEdificio, *LabelTasa, *LabelVencimiento, *LabelVencimiento2, *LabelPorcentajeManual, *LabelPorciento;
    QLabel *LabelCapitalT, *LabelInteresT, *LabelGastosT, *LabelPunitoriosT, *LabelTotal;
    QDateEdit *DateAtraso;
    QSpinBox *EditDias, *EditPeriodo;
    QComboBox *CBTipoInteres;
    QDoubleSpinBox *EditInteres, *EditMonto, *EditPunitorio;
    QPushButton *BtnCalcular, *SpeedButton1, *SpeedButton2, *BtnModificar, *BtnAceptar, *BtnCancelar;
    QTreeWidget *LV1;

    QDate Vencimiento; // the first due date; null when there is none
    QList<SaldoDeCuenta> Saldos; // the balance row of each row of LV1, as read when shown
    bool Listo = false;

    // The late-payment interest on `capital`, or -1 when there is none to work out.
    double CalcularPunitorio(double capital);
    void Recalcular();
    void CBTipoInteresChange();
    void LV1SelectItem();
    void BtnModificarClick();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // The checked rows, in the list's order.
    QList<TMyCobranza> Elegidas() const;

protected:
    void FormShow() override;

private:
    CamposDePunitorio camposDePunitorio() const;
    // Lists every account of the owner; a read that fails throws FallaDePlanilla, the list empty.
    void llenarLista();
    void ajustarColumnas();
    void mostrarTotales(qint64 capital, qint64 interes, qint64 gastos, qint64 punitorios);

    TDM1 &dm_;
    QFormLayout *campos_;
    QHBoxLayout *interes_, *punitorio_;
};
