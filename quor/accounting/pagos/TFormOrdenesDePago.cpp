/*
 * Shows the rows of `OPago` in a master-detail window, with one grid for the orders and two for
 * the details of the current one. The grids and the navigator read the data module's sources
 * directly, while the four labels are plain text that `MostrarOrden` rewrites whenever the source
 * reports a change of row or data. `FormShow` reloads the table each time the window opens, and
 * the print button hands the current order's ID to the shared printing routine. The grids are
 * read-only.
 */
#include "quor/accounting/pagos/TFormOrdenesDePago.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "quor/accounting/pagos/ImpresionDeOrdenDePago.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Starts null, and the constructor below does not set it.
TFormOrdenesDePago *FormOrdenesDePago = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Adding `contenido` to the box's layout also makes the box its parent, so it is deleted with the
// box although it was created as a child of the form.
QGroupBox *Grupo(const QString &titulo, QWidget *contenido, QWidget *padre)
{
    auto *grupo = new QGroupBox(titulo, padre);
    (new QVBoxLayout(grupo))->addWidget(contenido);
    return grupo;
}

} // namespace

// `DM1` and its sources must exist before this form is built, since the initialisers bind to them.
// A column takes field, title, width and an optional display format: with "00000000" order 42 is
// listed as 00000042.
TFormOrdenesDePago::TFormOrdenesDePago(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSOPago, {{q("ID"), q("Número"), 10, q("00000000")}, {q("FECHA"), q("Fecha"), 10}}, this)),
      DBGridFacturas(new ui::DBGrid(DM1->DSOPagoD,
                                    {{q("EdificioName"), q("Consorcio"), 22}, {q("FacturaNro"), q("Comporbante"), 16},
                                     {q("FacturaDesc"), q("Descripción"), 30}, {q("IMPORTE"), q("Importe"), 13, q("#,##0.00")}},
                                    this)),
      DBGridPagos(new ui::DBGrid(DM1->DSOpagoD2,
                                 {{q("TIPO"), q("Forma de pago"), 12}, {q("FECHA"), q("Fecha"), 10}, {q("NUMERO"), q("Número"), 10},
                                  {q("BANCO"), q("Banco"), 30}, {q("MONTO"), q("Monto"), 13, q("#,##0.00")}},
                                 this)),
      DBNavigator1(new ui::DBNavigator(DM1->DSOPago, this)), ProveedorName(new QLabel(this)), LabelTotal(new QLabel(this)),
      LabelFecha(new QLabel(this)), LabelNumero(new QLabel(this)), BtnImprimir(new QPushButton(q("Imprimir"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setObjectName(q("FormOrdenesDePago"));
    setWindowTitle(q("Ordenes de Pago"));
    resize(1100, 620);
    for (ui::DBGrid *grid : {DBGrid1, DBGridFacturas, DBGridPagos})
        grid->setReadOnly(true);
    DBGrid1->setMaximumWidth(240);
    // These two buttons are hidden rather than removed, so the navigator still owns them.
    DBNavigator1->Refresh->hide();
    DBNavigator1->Delete->hide();

    auto *datos = new QFormLayout;
    datos->addRow(q("PROVEEDOR:"), ProveedorName);
    datos->addRow(q("TOTAL:"), LabelTotal);
    datos->addRow(q("FECHA:"), LabelFecha);
    datos->addRow(q("NUMERO:"), LabelNumero);
    auto *orden = new QVBoxLayout;
    orden->addLayout(datos);
    orden->addWidget(Grupo(q("Comprobantes de Gastos"), DBGridFacturas, this), 1);
    orden->addWidget(Grupo(q("Pagos"), DBGridPagos, this), 1);
    auto *listado = new QVBoxLayout;
    listado->addWidget(DBGrid1, 1);
    listado->addWidget(DBNavigator1);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(listado);
    cuerpo->addLayout(orden, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnImprimir);
    botones->addWidget(BtnCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Listado de Ordenes de Pago emitidas")));
    columna->addLayout(cuerpo, 1);
    columna->addLayout(botones);

    // A null field means the signal concerns the row or the whole set, not one field's edit, so
    // the labels are rewritten just then.
    connect(DM1->DSOPago, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo)
            MostrarOrden();
    });
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormOrdenesDePago::BtnImprimirClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormOrdenesDePago::FormShow()
{
    DM1->OPago->refresh();
    DM1->OPago->first();
    // Called outright, so the labels and the print button are right even if the reload signalled
    // nothing, as may happen with no orders.
    MostrarOrden();
}

// Copies the current order into the labels. With an empty table no field is read: the labels are
// blanked and printing is disabled.
void TFormOrdenesDePago::MostrarOrden()
{
    const db::Table &o = *DM1->OPago;
    const bool hay = !o.isEmpty();
    BtnImprimir->setEnabled(hay);
    ProveedorName->setText(hay ? o.fieldByName(q("ProveedorName"))->asString() : QString());
    LabelTotal->setText(hay ? FormatearImporte(o.fieldByName(q("TOTAL"))->asFloat()) : QString());
    LabelFecha->setText(hay ? FechaCorta(o.fieldByName(q("FECHA"))->value().toDate()) : QString());
    // Pads as the grid's format does, so 42 reads 00000042; a number longer than eight digits is
    // kept whole.
    LabelNumero->setText(hay ? QString::number(o.fieldByName(q("ID"))->asInteger()).rightJustified(8, QLatin1Char('0')) : QString());
}

void TFormOrdenesDePago::BtnImprimirClick()
{
    // The method is public and can be called without the button, so it checks for an order itself.
    if (!DM1->OPago->isEmpty())
        ImprimirOrdenDePago(DM1->OPago->fieldByName(q("ID"))->asInteger(), this);
}
