#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QPushButton;

// "Recibos": the receipt model chooser of the receipts list and the collections desk. It offers
// "Usar modelo por defecto" (the standard templates) and the models kept in "Reportes/Recibos/",
// the model in use chosen.
class TFormSeleccionaRecibos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSeleccionaRecibos(QWidget *parent = nullptr);
    ~TFormSeleccionaRecibos() override;

    QComboBox *CBRecibos;
    QPushButton *BtnAceptar, *BtnCancelar;

    // Shows the chooser modally. On "Aceptar" ModeloRecibo becomes the model chosen (empty for
    // the first item, or when none is chosen) and true is returned; "Cancelar" changes nothing.
    bool Elegir();

protected:
    void FormShow() override;
};

extern TFormSeleccionaRecibos *FormSeleccionaRecibos;
