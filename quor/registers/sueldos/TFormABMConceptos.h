#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"
#include "quor/registers/sueldos/Conceptos.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Sueldos" / "Listado de conceptos disponibles": picks the concept of a slip line with its units
// and amount, and keeps the catalogue of concepts.
class TFormABMConceptos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormABMConceptos(QWidget *parent = nullptr);
    ~TFormABMConceptos() override;

    // The caretaker's gross pay, handed by the caller.
    double Bruto = 0;

    // Before showing: stands on the concept `numero` with the line's units and amount.
    void PonerLinea(int numero, double unidades, double importe);
    // The concept chosen with the units and amount typed.
    LineaElegida Elegida() const;

    void BtnAgregarClick();
    void BtnModificarClick();
    void BtnBorrarClick();

    ui::DBGrid *DBGrid1;
    QLabel *LabelCodigo, *LabelTipo, *LabelPorcentaje;
    QDoubleSpinBox *EditImporte, *EditUnidades;
    QPushButton *BtnAgregar, *BtnModificar, *BtnBorrar, *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;

private:
    void ConceptoCambiado();
    void UnidadesCambiadas();

    bool preparado_ = false;
};

extern TFormABMConceptos *FormABMConceptos;
