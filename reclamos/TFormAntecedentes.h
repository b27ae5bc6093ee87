#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
namespace ui { class DBMemo; }

// "Antecedentes": the history notes of the current claim's unit. The notes row is written only
// when the user accepts.
class TFormAntecedentes : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAntecedentes(QWidget *parent = nullptr);

    void BtnAceptarClick();

    QLabel *LabelEdificio, *LabelUnidad, *LabelPropietario, *LabelTelefono;
    ui::DBMemo *DBMemo1;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TFormAntecedentes *FormAntecedentes;
