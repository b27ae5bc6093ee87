#pragma once

#include "platform/ui/FormBase.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Tareas": the dialog of one task with its pay in the four building categories.
class TFormABMTareas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormABMTareas(QWidget *parent = nullptr);

    QLabel *LabelTitulo;
    QLineEdit *EditDesc;
    QDoubleSpinBox *EditCat[4];
    QPushButton *SpeedButton1, *BtnAceptar, *BtnCancelar;
};
