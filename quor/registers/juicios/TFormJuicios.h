#pragma once

#include "quor/registers/VentanaPorEdificio.h"

class QLabel;

// "Juicios": the lawsuits of one building at a time, with their dialog and their print.
class TFormJuicios : public VentanaPorEdificio
{
    Q_OBJECT
public:
    explicit TFormJuicios(QWidget *parent = nullptr);

    QLabel *LabelMonto, *LabelObjeto, *LabelEstado, *LabelJuzgado, *LabelExpediente, *LabelCaratula;

protected:
    void Editar(bool nuevo) override;
    void Imprimir() override;
    // Also the current lawsuit's details below the grid.
    void Actualizar() override;
};

extern TFormJuicios *FormJuicios;
