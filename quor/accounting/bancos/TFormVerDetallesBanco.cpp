/*
 * Shows, read-only, the bank account that the current building's BANCO refers to. The constructor
 * makes one label for each entry of Campos, and every showing reads the account again through its
 * own cursor and fills the labels by position. Campos and Valores therefore have to keep the same
 * order and length.
 */
#include "quor/accounting/bancos/TFormVerDetallesBanco.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormVerDetallesBanco *FormVerDetallesBanco = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each entry pairs the title shown with the column read in FormShow, so a field added here gets
// both its row and its value.
const std::pair<const char *, const char *> Campos[] = {
    {"Nombre:", "NOMBRE"},     {"Número:", "NUMERO"},          {"Sucursal:", "SUCURSAL"},
    {"Convenio:", "CONVENIO"}, {"Títular:", "TITULAR"},        {"CBU:", "CBU"},
    {"Comisión:", "COMISION"}, {"Comisión mínima:", "COMISION_MINIMA"}, {"Monto mínimo:", "MONTO_MINIMO"},
    {"Código:", "CODIGO"},     {"Archivo:", "ARCHIVO"}};

} // namespace

TFormVerDetallesBanco::TFormVerDetallesBanco(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Detalles de la cuenta de cobranza"));
    resize(520, 420);
    auto *campos = new QFormLayout;
    for (const auto &[titulo, campo] : Campos) {
        auto *valor = new QLabel(this);
        // Lets the user select a value, such as the CBU, with the mouse to copy it.
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        campos->addRow(q(titulo), valor);
        Valores << valor;
    }
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Cuenta asignada a la cobranza")));
    columna->addLayout(campos);
    columna->addStretch();
    columna->addLayout(FilaDeBotones({}, {cerrar}));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

// The building's own row, read here: the register's list of slip types does not move `Bancos`.
void TFormVerDetallesBanco::FormShow()
{
    // The building is the row on which `Edificios` stands when the window is shown.
    const QVariant banco = DM1->Edificios->fieldByName(q("BANCO"))->value();
    // A building with no account looks for code -1, which is expected to match no row and so
    // leaves the labels empty without an error.
    CursorPropio cuenta(DM1->Bancos->database(), DM1->Bancos->tableName(),
                        banco.isNull() ? q("CODIGO = -1") : q("CODIGO = %1").arg(NumeroDeFiltro(banco.toDouble())));
    db::Table &t = cuenta.tabla();
    if (!cuenta.abierto())
        MensajeError(NoSePudoLeer(LaCuentaDeCobranza(DM1->Edificios->fieldByName(q("COD"))->value()),
                                  t.lastError().message));
    // After a failed read or with no row found, every label is blanked, so the values of the
    // building shown before do not remain.
    const bool hay = cuenta.abierto() && !t.isEmpty();
    for (int i = 0; i < Valores.size(); ++i)
        Valores.at(i)->setText(hay ? t.fieldByName(q(Campos[i].second))->displayText() : QString());
}
