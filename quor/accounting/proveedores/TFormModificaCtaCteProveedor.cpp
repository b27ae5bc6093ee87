/*
 * Collects the new date, building, concept and amount of an account row, and writes nothing
 * itself. The caller uses Llenar() to load the buildings and preselect one; the check added to the
 * accept gate then refuses "Aceptar" while none is selected.
 */
#include "quor/accounting/proveedores/TFormModificaCtaCteProveedor.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/TDM1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

TFormModificaCtaCteProveedor::TFormModificaCtaCteProveedor(QWidget *parent)
    : DialogoDeCuenta("FormModificaCtaCteProveedor", "Modificación de registro", parent), DatePicker(Fecha()),
      CBEdificios(new QComboBox(this)), EditConcepto(new QLineEdit(this)), EditMonto(new QLineEdit(this))
{
    Fila("Fecha:", DatePicker);
    Fila("Edificio:", CBEdificios);
    Fila("Concepto:", EditConcepto);
    Fila("Monto:", EditMonto);
    ImporteEn(EditMonto, true);
    // A row without a building cannot be kept: "Aceptar" asks for one.
    acceptGate().addCheck([this] {
        return CBEdificios->currentIndex() >= 0
                   ? ui::Refusal{}
                   : ui::Refusal{QStringLiteral("Debe elegir un consorcio."), CBEdificios, ui::MessageKind::Warning};
    });
}

void TFormModificaCtaCteProveedor::Llenar(const QString &edificio)
{
    LlenarLista(CBEdificios, *DM1->Edificios, QString(), QStringLiteral("NOMBRE"), QStringLiteral("COD"), LaListaDeEdificios());
    // The list has to be filled before the search. findText() gives -1 for a name that is not
    // there, which leaves the combo without a selection, and the gate then asks for a building.
    CBEdificios->setCurrentIndex(CBEdificios->findText(edificio, Qt::MatchExactly));
}
