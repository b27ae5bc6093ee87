#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"

#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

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
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
