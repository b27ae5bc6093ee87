#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/periodos/CierreDelPeriodo.h"

class QLabel;
class QPushButton;
class TFormNewDesc;
namespace ui { class DBGrid; }

// "Subtotales calculados": the summary of the building `Edificios` stands on, for its current
// period, as the summary builder left it, and the closing of that period.
class TFormResumen : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormResumen(QWidget *parent = nullptr);

    // Shows the summary rows `Resumen` lets through, drawn by the rubros of `rubros`, modally.
    void Mostrar(const RubrosDelResumen &rubros);
    // "Cerrar Período": asks, takes the new period's description and closes the period.
    void BtnCerrarPeriodoClick();

    QLabel *LabelFecha, *LabelEdificio, *LabelPeriodo, *LabelCuenta, *PanelVacio, *StatusBar1;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnCerrarPeriodo;

private:
    void mostrarFila();
    QVariant estilo(int fila, int columna, int rol) const;

    RubrosDelResumen rubros_;
    TFormNewDesc *dialogoPropio_ = nullptr;
};

extern TFormResumen *FormResumen;
