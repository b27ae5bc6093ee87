/*
 * Shows the current voucher of the shared Gastos table. The constructor makes one label per field
 * and files it in campos_ under the field's name; FormShow walks that map and writes each field's
 * text, so the map links form and table. Two flags go to check boxes instead. Texto reads back
 * what the last show wrote.
 */
#include "quor/liquidation/novedades/TFormDetallesGastos.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/TextoDeCampo.h"
#include "quor/registers/Controles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDetallesGastos *FormDetallesGastos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormDetallesGastos::TFormDetallesGastos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      CheckLiquidada(new QCheckBox(q("Liquidada"), this)),
      CheckPagada(new QCheckBox(q("Pagada"), this))
{
    setWindowTitle(q("Cta.Cte Proveedores"));
    auto *formulario = new QFormLayout;
    // Each pair is a field name and its row title; a blank title continues the row above. FormShow
    // fills a pair added here with no other change, but names must be unique, as a repeated insert
    // replaces the earlier label in the map.
    const std::pair<const char *, const char *> filas[] = {
        {"REF", "#"}, {"NombreProve", "Proveedor:"}, {"EdificioName", "Edificio:"}, {"CuentaCod", "Cuenta:"},
        {"CuentaName", ""}, {"RubroName", "Rubro:"}, {"COMPROBANT", "Tipo:"}, {"PV", "Punto de venta:"},
        {"NUMERO", "Número:"}, {"FECHA", "Fecha:"}, {"VENCIMIEN1", "1er. vencimiento:"}, {"VENCIMIEN2", "2do. vencimiento:"},
        {"DESC1", "Descripcion:"}, {"DESC2", ""}, {"DESC3", ""}, {"DESC4", ""}, {"IMPORTE", "Importe:"}, {"SALDO", "Saldo:"}};
    for (const auto &[campo, titulo] : filas) {
        auto *etiqueta = new QLabel(this);
        etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
        campos_.insert(q(campo), etiqueta);
        formulario->addRow(q(titulo), etiqueta);
    }
    auto *estado = new QGroupBox(q("Estado"), this);
    auto *filasEstado = new QFormLayout(estado);
    for (const char *campo : {"FECHA_LIQ", "PERIODO", "FECHA_PAG"}) {
        // These must be in the map before the rows below fetch them, as value() gives null for a
        // missing name.
        campos_.insert(q(campo), new QLabel(estado));
    }
    filasEstado->addRow(CheckLiquidada, campos_.value(q("FECHA_LIQ")));
    filasEstado->addRow(q("Período:"), campos_.value(q("PERIODO")));
    filasEstado->addRow(CheckPagada, campos_.value(q("FECHA_PAG")));
    // The boxes ignore mouse clicks without the grey look of a disabled control.
    for (QCheckBox *c : {CheckLiquidada, CheckPagada})
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Detalle del  comprobante de gastos")));
    columna->addLayout(formulario);
    columna->addWidget(estado);
    columna->addLayout(FilaDeBotones({}, {cerrar}));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormDetallesGastos::Texto(const QString &campo) const
{
    // An unknown name gives a null pointer and so an empty text, which looks the same as a blank
    // field.
    const QLabel *etiqueta = campos_.value(campo);
    return etiqueta ? etiqueta->text() : QString();
}

void TFormDetallesGastos::FormShow()
{
    const db::Table &g = *DM1->Gastos;
    for (auto it = campos_.cbegin(); it != campos_.cend(); ++it)
        it.value()->setText(TextoDeCampo(g, it.key()));
    // The boxes follow the LIQUIDADO and PAGADO flags, not whether FECHA_LIQ or FECHA_PAG holds a
    // date.
    CheckLiquidada->setChecked(g.fieldByName(q("LIQUIDADO"))->asBoolean());
    CheckPagada->setChecked(g.fieldByName(q("PAGADO"))->asBoolean());
}
