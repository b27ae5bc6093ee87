#pragma once

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TFormConsultaContable;
struct Busqueda;

// "Buscar movimientos": finds a movement of the query by a piece of its description or by its
// amount, optionally within dates, and has the query highlight what it found. The walk lets the
// window breathe between rows, and Esc stops it.
class TFormBuscarMovimientos : public ui::FormBase
{
    Q_OBJECT
public:
    TFormBuscarMovimientos(TFormConsultaContable &consulta, QWidget *parent = nullptr);

    void BtnBuscarClick();
    void BtnSiguienteClick();

    // Set by Esc while a search runs: the walk stops at the next row.
    bool Detener = false;

    QCheckBox *CheckFechas;
    QDateEdit *DateDesde, *DateHasta;
    QLineEdit *EditTexto;
    QComboBox *ComboCampo; // "Detalle" or "Importe"
    QPushButton *BtnBuscar, *BtnSiguiente;

protected:
    void reject() override;

private:
    // False, telling the user and giving the text the focus, while there is nothing to look for.
    bool HayTexto();
    // Walks from the current row with `busqueda`, telling the end, and has the query highlight
    // what was found.
    void Buscar(Busqueda busqueda);

    TFormConsultaContable &consulta_;
    bool buscando_ = false;
};

extern TFormBuscarMovimientos *FormBuscarMovimientos;
