#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/periodos/CierreDelPeriodo.h"

#include <optional>

class QLabel;
class QPushButton;
class TFormNewDesc;
namespace ui { class DBGrid; }

// The building and period whose summary the builder has just written.
struct PeriodoResumido {
    int edificio = 0, periodo = 0;
};

// "Subtotales calculados": the summary of the building `Edificios` stands on, for its current
// period, as the summary builder left it, and the closing of that period.
class TFormResumen : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormResumen(QWidget *parent = nullptr);

    // Shows the summary rows `Resumen` lets through, drawn by the rubros of `rubros`, modally.
    // Only the period `resumido` names can be closed from the window, and only once; without it
    // (a summary shown that was not built now) the closing is refused.
    void Mostrar(const RubrosDelResumen &rubros, std::optional<PeriodoResumido> resumido = std::nullopt);
    // "Cerrar Período": asks, takes the new period's description and closes the period the
    // summary was built for; afterwards the button goes off.
    void BtnCerrarPeriodoClick();

    QLabel *LabelFecha, *LabelEdificio, *LabelPeriodo, *LabelCuenta, *PanelVacio, *StatusBar1;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnCerrarPeriodo;

private:
    void mostrarFila();
    QVariant estilo(int fila, int columna, int rol) const;

    RubrosDelResumen rubros_;
    std::optional<PeriodoResumido> resumido_;
    QString nombre_, descripcion_; // of the building and period resumido_ names
    TFormNewDesc *dialogoPropio_ = nullptr;
};

extern TFormResumen *FormResumen;
