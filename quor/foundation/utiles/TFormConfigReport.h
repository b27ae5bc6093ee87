#pragma once

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The print options of the expense sheet and of the proration sheet ("Configurar"). Showing it
// loads the program-wide values; "Aceptar" copies the texts as typed back into them (the readers
// fall back to their default margins on a text that is no whole number). The settings file is
// written only when the program closes.
class TFormConfigReport : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConfigReport(QWidget *parent = nullptr);

    // "Planilla de gastos"
    QLineEdit *EditTop, *EditBottom, *EditRight, *EditLeft, *EditPie;
    QComboBox *CBPapel;
    QLabel *LabelPapel;
    QCheckBox *CBLineas;
    // "Planilla de Prorrateo": top, left, bottom, right, footer
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QComboBox *CBpapelProrrateo;
    QLabel *LabelPapelProrrateo;
    QPushButton *BitBtn1; // "Aceptar"
    QPushButton *BitBtn2; // "Cancelar"

    void BitBtn1Click();
    void CBPapelChange();
    void CBpapelProrrateoChange();

protected:
    void FormShow() override;
};

// The size text of a paper by its index in the paper combo; empty for no selection.
QString TamanioPapel(int indice);

extern TFormConfigReport *FormConfigReport;
