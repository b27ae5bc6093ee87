#pragma once

#include "platform/ui/FormBase.h"

class QLabel;

// "Detalle del  cheque diferido": the current row of `Diferidos`, read only, with a warning of
// how far its payment date is.
class TFormDetalleDiferido : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDetalleDiferido(QWidget *parent = nullptr);

    QLabel *LabelNroOp, *LabelFecha, *LabelEdificio, *LabelCuenta, *LabelDetalle, *LabelSubcuenta, *LabelVarias,
        *LabelImporte, *LabelFechaCobro, *LabelBanco, *LabelNumero, *LabelInformacion;

protected:
    void FormShow() override;
};

extern TFormDetalleDiferido *FormDetalleDiferido;
