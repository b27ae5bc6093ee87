/*
 * Shows the current movement in a modal window through controls bound to `DM1->DSMovimientos`. The
 * constructor is the whole of it: the initializer list makes the bound controls and the body lays
 * them out. No value is loaded here, as the data source supplies them, so `DM1` has to exist
 * before the form is made.
 */
#include "quor/accounting/consultas/TFormDetalleContable.h"

#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TFormDetalleContable *FormDetalleContable = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Read-only is set at the one place where the edits are made, so this window cannot change a
// movement even while the query allows editing.
ui::DBEdit *Campo(const char *campo)
{
    auto *edit = new ui::DBEdit(DM1->DSMovimientos, q(campo));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TFormDetalleContable::TFormDetalleContable(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelTitulo(new QLabel(q("Detalle del  registro contable"))),
      DBNroOp(Campo("NroOp")),
      DBFecha(Campo("Fecha")),
      DBEdificio(Campo("EdificioName")),
      DBCuenta(Campo("CuentaName")),
      DBDetalle(Campo("Detalle")),
      DBSubcuenta(Campo("SubCuentaDesc")),
      DBDebe(Campo("Debe")),
      DBHaber(Campo("Haber")),
      DBPeriodo(Campo("PeriodoDes")),
      DBCerrada(new ui::DBCheckBox(q("Cerrada"), DM1->DSMovimientos, q("Cerrada")))
{
    setWindowTitle(q("Contabilidad"));
    setModal(true);
    // The check box is bound to the field and would otherwise take clicks. Mouse and keyboard are
    // shut out separately, and unlike a disabled box it does not turn grey.
    DBCerrada->setAttribute(Qt::WA_TransparentForMouseEvents);
    DBCerrada->setFocusPolicy(Qt::NoFocus);
    DBDetalle->setMinimumWidth(360);
    QFont grande = LabelTitulo->font();
    grande.setBold(true);
    // Relative to the font in use: a title of 10 points becomes one of 13.
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    LabelTitulo->setFont(grande);
    auto *campos = new QFormLayout;
    const std::pair<const char *, QWidget *> filas[] = {{"Nro. Operación:", DBNroOp}, {"Fecha:", DBFecha},
                                                        {"Edificio:", DBEdificio},      {"Cuenta:", DBCuenta},
                                                        {"Detalle:", DBDetalle},        {"Subcuenta:", DBSubcuenta},
                                                        {"Debe", DBDebe},               {"Haber:", DBHaber}};
    for (const auto &[rotulo, control] : filas)
        campos->addRow(q(rotulo), control);
    auto *estado = new QGroupBox(q("Estado"));
    auto *enEstado = new QFormLayout(estado);
    enEstado->addRow(q("Período:"), DBPeriodo);
    enEstado->addRow(DBCerrada);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelTitulo);
    columna->addLayout(campos);
    columna->addWidget(estado);
}
