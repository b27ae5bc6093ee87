/*
 * Collects the amount of a cash payment, working out the state of "Aceptar" again at each change
 * of value.
 */
#include "quor/liquidation/novedades/TFormConfirmaPago.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/registers/Controles.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

TFormConfirmaPago *FormConfirmaPago = nullptr;

TFormConfirmaPago::TFormConfirmaPago(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelFechadePago(new QLabel(this)),
      EditMonto(EditorDeCifra(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Forma de de pago"));
    // Qt clamps to this range, so a larger proposed amount is cut to 999,999,999.99 and a negative
    // one becomes 0.
    EditMonto->setRange(0, 999999999.99);
    EditMonto->setMinimumWidth(EditMonto->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) + 16);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Importe pagado:"), EditMonto);
    campos->addRow(QStringLiteral("Fecha de Pago:"), LabelFechadePago);
    ArmarDialogo(this, QStringLiteral("Pagos a terceros en efectivo"), campos, BtnAceptar, BtnCancelar);
    const auto seguir = [this] { BtnAceptar->setEnabled(EditMonto->value() > 0); };
    connect(EditMonto, &QDoubleSpinBox::valueChanged, this, seguir);
    // Run once by hand because valueChanged fires only on a change: a dialog still at 0 would
    // otherwise open with the button enabled.
    seguir();
}
