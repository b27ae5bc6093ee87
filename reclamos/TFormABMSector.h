#pragma once

#include "reclamos/VentanaDeFichero.h"

// "Sectores Comunes": the common areas a claim may concern, the same for every building.
class TFormABMSector : public VentanaDeFichero
{
    Q_OBJECT
public:
    explicit TFormABMSector(QWidget *parent = nullptr);

    ui::DBEdit *EditSector;
    ui::DBGrid *GridListado;

protected:
    void alAgregar() override;
    bool confirmarBorrado() override;
};

extern TFormABMSector *FormABMSector;
