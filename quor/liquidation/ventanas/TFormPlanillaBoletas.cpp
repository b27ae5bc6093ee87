/*
 * Connects the slip range boxes and the owner choice to printing and to the selection dialog,
 * copying window state into a SeleccionDeBoletas for each click and writing it back only after a
 * confirmed choice.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/slips/boletas/DespachoDeBoletas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The slips of the sheet in view: the range or the owners chosen, printed with the building's slip.
void TFormPlanilla::ButtonBoletasClick()
{
    SeleccionDeBoletas seleccion{Edit1->text(), Edit2->text(), LabelSelecciondeBoletas->text(), filtroBoletas_};
    if (ImprimirBoletas(*DM1, seleccion, this).rangoInvalido)
        Edit1->setFocus();
}

void TFormPlanilla::SpeedButton1Click()
{
    if (CBEdificio->count() == 0)
        return;
    SeleccionDeBoletas seleccion{Edit1->text(), Edit2->text(), LabelSelecciondeBoletas->text(), filtroBoletas_};
    const int edificio = int(DM1->Edificios->fieldByName(QStringLiteral("COD"))->asInteger());
    // A false result returns before the copying below, so the range, the caption and the owner
    // filter stay as they were.
    if (!SeleccionarBoletas(*DM1, edificio, seleccion, this))
        return;
    filtroBoletas_ = seleccion.filtro;
    LabelSelecciondeBoletas->setText(seleccion.etiqueta);
    Edit1->setText(seleccion.desde);
    Edit2->setText(seleccion.hasta);
}
