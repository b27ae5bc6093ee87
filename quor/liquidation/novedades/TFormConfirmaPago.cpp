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
    setWindowTitle(QStringLiteral("Pagos"));
    EditMonto->setRange(0, 999999999.99);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Fecha de pago:"), LabelFechadePago);
    campos->addRow(QStringLiteral("Monto a pagar:"), EditMonto);
    ArmarDialogo(this, QStringLiteral("Confirmar pago"), campos, BtnAceptar, BtnCancelar);
}
