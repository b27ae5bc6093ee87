/*
 * Builds the small dialog that shows a voucher's old amount read only beside an editor for the new
 * one. The caller fills both and sets the action that writes the change; the check added here runs
 * through the accept gate and hands back the editor along with the refusal.
 */
#include "quor/liquidation/novedades/TFormModificarImporte.h"

#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/registers/Controles.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TFormModificarImporte::TFormModificarImporte(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      EditAnterior(new QLineEdit(this)),
      EditNuevo(EditorDeCifra(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Comprobantes de gastos"));
    EditAnterior->setReadOnly(true);
    EditAnterior->setAlignment(Qt::AlignRight);
    // A spin box clamps what it is given to its range: 1000000000 would be shown as 999999999.99.
    EditNuevo->setRange(0, 999999999.99);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Importe anterior:"), EditAnterior);
    campos->addRow(QStringLiteral("Nuevo importe:"), EditNuevo);
    ArmarDialogo(this, QStringLiteral("Modificar Importe"), campos, BtnAceptar, BtnCancelar);
    // The voucher is paid: its new amount is also what was paid, which moves money.
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditNuevo->value(), QStringLiteral("Nuevo importe:")), EditNuevo}; });
}
