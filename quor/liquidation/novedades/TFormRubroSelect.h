#pragma once

#include "platform/ui/FormBase.h"

class QListWidget;
class QPushButton;

// "Rubros": the list of rubros, where "Agregar" adds one next to the rubro chosen. The caller
// reads `Agregado` after the window closes to know whether its own rubro lists need refilling.
class TFormRubroSelect : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormRubroSelect(QWidget *parent = nullptr);

    void BtnAgregarClick();

    bool Agregado = false;
    QListWidget *ListaRubros;
    QPushButton *BtnAgregar, *BtnCerrar;

protected:
    void FormShow() override;

private:
    void Llenar(int elegido);
};

extern TFormRubroSelect *FormRubroSelect;
