/*
 * Takes a particular charge whose owner is picked from a list, adding an owner check ahead of the
 * shared amount check.
 */
#include "quor/liquidation/novedades/TFormAddGasto2.h"

#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>
#include <QLabel>

TFormAddGasto2 *FormAddGasto2 = nullptr;

// The base class hands the combo back in propietario_, so the cast must match the type created
// here.
TFormAddGasto2::TFormAddGasto2(QWidget *parent)
    : DialogoDeGasto(parent, QStringLiteral("Nuevo gasto particular"), new QComboBox),
      CBPropietarios(static_cast<QComboBox *>(propietario_))
{
    acceptGate().addCheck([this] {
        return CBPropietarios->currentIndex() >= 0 ? ui::Refusal{}
                                                   : ui::Refusal{QStringLiteral("Elija el propietario al que se imputa el gasto."), CBPropietarios};
    });
    ExigirMontoDeCargo();
}

// Only the building's name is refreshed; the list, concept, amount and date stay as they were.
void TFormAddGasto2::FormShow()
{
    LabelEdificio->setText(DM1->Movimientos->fieldByName(QStringLiteral("EdificioName"))->asString());
    CBPropietarios->setFocus();
}
