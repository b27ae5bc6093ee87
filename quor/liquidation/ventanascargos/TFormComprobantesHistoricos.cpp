/*
 * Shows archived vouchers from GastosOld.db, with a grid to choose one and a column of labels that
 * spells out the chosen row. The constructor builds only what needs no data. The first FormShow
 * creates the table object, its data source and the grid, and each later show closes and reopens
 * the same table. From then on the data source's change signal drives mostrarComprobante, which
 * copies the current row into the labels or blanks them when there is no row. FormClose closes the
 * table but keeps the objects for the next show.
 */
#include "quor/liquidation/ventanascargos/TFormComprobantesHistoricos.h"

#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormComprobantesHistoricos *FormComprobantesHistoricos = nullptr;

namespace {

// Literals are decoded as UTF-8, which accented captions such as "Período:" depend on.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Si(bool valor)
{
    return valor ? q("Si") : q("No");
}

} // namespace

TFormComprobantesHistoricos::TFormComprobantesHistoricos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(760, 460);
    setWindowTitle(q("Comprobantes de pagos"));
    LabelTitulo = PanelDeTitulo(this, q("Listado de comprobantes de pagos archivados"));
    PanelNoHay = new QLabel(q("No hay elementos en esta vista"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);
    auto *detalle = new QFormLayout;
    // Adds one captured row to the form layout and hands back its value label, so the order of the
    // calls below is the order of the rows on screen. The text can be selected with the mouse for
    // copying.
    const auto dato = [this, detalle](const char *titulo) {
        auto *l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        detalle->addRow(q(titulo), l);
        return l;
    };
    DBTextRef = dato("#");
    DBTextFecha = dato("Fecha:");
    DBTextProveedor = dato("Proveedor:");
    DBTextRubro = dato("Rubro:");
    DBTextEdificio = dato("Edificio:");
    DBTextComprobante = dato("Comprobante:");
    DBTextImputado = dato("Imputado a:");
    DBTextDescripcion = dato("Descripcion:");
    DBTextDescripcion->setWordWrap(true);
    DBTextImporte = dato("Importe:");
    DBTextLiquidada = dato("Liquidada");
    DBTextFechaLiq = dato("Fecha:");
    DBTextPeriodo = dato("Período:");
    DBTextPagada = dato("Pagada");

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *cuerpo = new QHBoxLayout;
    // FormShow finds this layout again by its object name, so the two strings must stay equal.
    cuerpo->setObjectName(q("cuerpo"));
    cuerpo->addLayout(detalle, 1);
    capa->addLayout(cuerpo, 1);
    capa->addWidget(PanelNoHay);
    capa->addWidget(Label11, 0, Qt::AlignRight);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the header only forward-declares db::Table, and the unique_ptr needs the
// complete type to destroy it.
TFormComprobantesHistoricos::~TFormComprobantesHistoricos() = default;

// The archive is read through a table object of the window's own, with the names the vouchers
// table shows (supplier, rubro, building, account) looked up in the data module's tables.
void TFormComprobantesHistoricos::FormShow()
{
    // Table, lookups, grid and signal connection are made once. Repeating this on a later show
    // would add a second grid and a second connection.
    if (!archivados_) {
        archivados_ = std::make_unique<db::Table>();
        db::Table &t = *archivados_;
        t.setDatabase(DM1->Database1);
        t.setTableName(q("GastosOld.db"));
        t.addLookupField(q("NombreProve"), db::FieldType::String, 50, q("PROVEEDOR"), DM1->Proveedores, q("COD"), q("NOMBRE"));
        t.addLookupField(q("RubroName"), db::FieldType::String, 50, q("RUBRO"), DM1->Rubros, q("CODIGO"), q("DESCRIPCION"));
        t.addLookupField(q("EdificioName"), db::FieldType::String, 50, q("EDIFICIO"), DM1->EdificiosLookup, q("COD"),
                         q("NOMBRE"));
        // A two-field key: the account number is matched together with its building, pairing
        // EDIFICIO with EDIFICIO and CUENTA with NUMERO in that order.
        t.addLookupField(q("CuentaName"), db::FieldType::String, 50, q("EDIFICIO;CUENTA"), DM1->AccountsLookup,
                         q("EDIFICIO;NUMERO"), q("NOMBRE"));
        origen_ = new db::DataSource(&t, this);
        DBGrid1 = new ui::DBGrid(origen_, {{q("REF"), q("#"), 6}, {q("FECHA"), q("Fecha"), 10}}, this);
        // Wide enough for both columns plus 24 pixels: columns of 50 and 80 would give a minimum
        // of 154.
        DBGrid1->setMinimumWidth(DBGrid1->columnWidth(0) + DBGrid1->columnWidth(1) + 24);
        // Position 0 puts the grid to the left of the detail, which the constructor has already
        // added.
        findChild<QHBoxLayout *>(q("cuerpo"))->insertWidget(0, DBGrid1);
        connect(origen_, &db::DataSource::dataChanged, this, [this] { mostrarComprobante(); });
    }
    // Closed first so that each show opens the table anew.
    archivados_->close();
    // The order matters: the database pointer is tested before it is used, and the open is tried
    // only when the table exists.
    const bool hay = DM1->Database1 && DM1->Database1->tableExists(q("GastosOld.db")) && archivados_->open();
    PanelNoHay->setVisible(!hay || archivados_->isEmpty());
    // Called directly so that the labels are also refreshed, or blanked, when the table could not
    // be opened.
    mostrarComprobante();
}

void TFormComprobantesHistoricos::FormClose()
{
    if (archivados_)
        archivados_->close();
}

// Requires archivados_ to exist, which holds because FormShow creates it before connecting the
// signal or calling this.
void TFormComprobantesHistoricos::mostrarComprobante()
{
    const db::Table &t = *archivados_;
    const bool hay = t.isOpen() && !t.isEmpty();
    // Gives an empty string without touching the fields when there is no row, so the labels never
    // keep the previous voucher.
    const auto texto = [&t, hay](const char *campo) { return hay ? t.fieldByName(q(campo))->asString() : QString(); };
    DBTextRef->setText(texto("REF"));
    DBTextFecha->setText(texto("FECHA"));
    DBTextProveedor->setText(texto("NombreProve"));
    DBTextRubro->setText(texto("RubroName"));
    DBTextEdificio->setText(texto("EdificioName"));
    DBTextComprobante->setText(hay ? texto("COMPROBANT") + q(" ") + ComprobanteST(t) : QString());
    DBTextImputado->setText(texto("CuentaName"));
    // Empty description fields leave no blank line: with only DESC1 and DESC3 filled, the label
    // shows two lines.
    QStringList descripcion;
    for (const char *campo : {"DESC1", "DESC2", "DESC3", "DESC4"})
        if (!texto(campo).isEmpty())
            descripcion << texto(campo);
    DBTextDescripcion->setText(descripcion.join(QLatin1Char('\n')));
    DBTextImporte->setText(hay ? FormatearImporte(t.fieldByName(q("IMPORTE"))->asFloat()) : QString());
    // With no row the label is left empty rather than showing "No", which would read as a fact
    // about a voucher.
    DBTextLiquidada->setText(hay ? Si(t.fieldByName(q("LIQUIDADO"))->asBoolean()) : QString());
    DBTextFechaLiq->setText(texto("FECHA_LIQ"));
    DBTextPeriodo->setText(texto("PERIODO"));
    DBTextPagada->setText(hay ? Si(t.fieldByName(q("PAGADO"))->asBoolean()) : QString());
}
