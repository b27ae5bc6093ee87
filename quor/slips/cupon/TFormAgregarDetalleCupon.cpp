#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"

#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include "common/Dinero.h"
#include "platform/ui/DeclaredCommand.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormAgregarDetalleCupon::TFormAgregarDetalleCupon(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    LabelTitle = PanelDeTitulo(this, q("Agregar concepto a cobrar"));
    EditDetalle = new QLineEdit(this);
    EditDetalle->setObjectName(q("EditDetalle"));
    EditMonto = EditorDeCifra(this);
    EditMonto->setObjectName(q("EditMonto"));
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnAceptar->setDefault(true);
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitle);
    auto *campos = new QFormLayout;
    campos->addRow(q("Detalle:"), EditDetalle);
    campos->addRow(q("Monto:"), EditMonto);
    capa->addLayout(campos);
    capa->addLayout(FilaDeBotones({}, {BtnAceptar, BtnCancelar}));
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The coupon charges debts: an item of 0 or less would lower the total to collect while the
    // receipt, the ledger and the owner's balances take only what is charged, so the money would
    // be booked other than as collected.
    acceptGate().addCheck([this] {
        if (Dinero::ADiezmilesimos(EditMonto->value()) > 0)
            return ui::Refusal{};
        return ui::Refusal{QString::fromUtf8("El monto de un concepto a cobrar debe ser mayor que cero.\r"
                                             "La lista de conceptos no se cambió: corrija el monto o cancele."),
                           EditMonto};
    });
}


