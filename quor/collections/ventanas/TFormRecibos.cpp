/*
 * Builds and drives the receipts dialog: list and search tabs on the left, the current receipt
 * with its lines on the right, and the cancel, print and model controls below. The window keeps no
 * receipts of its own; it works on the shared tables of DM1, whose filter and current row decide
 * what is seen. FormShow binds the grids and hands DM1 a hook to mostrarRecibo, and FormClose
 * takes back the hook and the filters. Choosing a kind of search swaps the inputs shown and drops
 * the filter in force.
 */
#include "quor/collections/ventanas/TFormRecibos.h"

#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"

#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/RowCommands.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFormRecibos *FormRecibos = nullptr;

namespace {

// The literals hold accented letters, as in "Número", so they are read as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A flat button with a hand cursor reads as a link, yet keeps a button's clicked signal and
// keyboard use. `padre` owns it.
QPushButton *Enlace(const char *texto, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

TFormRecibos::TFormRecibos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(960, 560);
    setWindowTitle(q("Recibos"));
    LabelTitulo = PanelDeTitulo(this, q("Lista de recibos generados por cobranzas manuales a propietarios"));

    PageControl1 = new QTabWidget(this);
    TabListado = new QWidget(PageControl1);
    DBGrid2 = new ui::DBGrid(TabListado);
    DBGrid2->setColumns({{q("NUMERO"), q("Número"), 9, q("00000000")},
                         {q("FECHA"), q("Fecha"), 10},
                         {q("PROPIETARIO"), q("Propietario"), 10, q("0")},
                         {q("TOTAL"), q("Total"), 12, q("#0.00")}});
    // A cancelled receipt stays in the list, red and struck out.
    DBGrid2->setCellStyle([this](int fila, int, int rol) -> QVariant {
        // The grid asks once for each cell and role; an empty QVariant leaves the cell its usual
        // look.
        if (!DBGrid2->fieldValue(fila, q("CANCELADO")).toBool())
            return QVariant();
        if (rol == Qt::ForegroundRole)
            return QBrush(Qt::red);
        if (rol == Qt::FontRole) {
            // Starts from the grid's own font, so that only the strike-out differs.
            QFont tachada = DBGrid2->font();
            tachada.setStrikeOut(true);
            return tachada;
        }
        return QVariant();
    });
    // The list shows its four columns whole; the detail takes the rest of the width.
    int ancho = DBGrid2->verticalHeader()->sizeHint().width() + DBGrid2->verticalScrollBar()->sizeHint().width() + 4;
    // The 4 is the number of columns set above: a column added there must be counted here too, or
    // the minimum width would leave it out.
    for (int columna = 0; columna < 4; ++columna)
        ancho += DBGrid2->columnWidth(columna);
    DBGrid2->setMinimumWidth(ancho);
    (new QVBoxLayout(TabListado))->addWidget(DBGrid2);
    PageControl1->addTab(TabListado, q("Listado"));

    TabBuscar = new QWidget(PageControl1);
    // The four radio buttons share one parent, which makes them exclude one another without a
    // button group.
    RadioButtonFecha = new QRadioButton(q("Por &fecha"), TabBuscar);
    RadioButtonProp = new QRadioButton(q("Por &propietario"), TabBuscar);
    RadioButtonNro = new QRadioButton(q("Por &número"), TabBuscar);
    RadioButtonEdificio = new QRadioButton(q("Por &edificio"), TabBuscar);
    FechaPicker = new ui::DateEdit(TabBuscar);
    FechaPicker->setDisplayFormat(q("dd/MM/yyyy"));
    FechaPicker->setCalendarPopup(true);
    Label12 = new QLabel(TabBuscar);
    EditBuscar = new QLineEdit(TabBuscar);
    CBEdificios = new QComboBox(TabBuscar);
    CBPeriodos = new QComboBox(TabBuscar);
    Button1 = new QPushButton(q("Buscar"), TabBuscar);
    auto *buscar = new QVBoxLayout(TabBuscar);
    for (QRadioButton *opcion : {RadioButtonFecha, RadioButtonProp, RadioButtonNro, RadioButtonEdificio})
        buscar->addWidget(opcion);
    auto *valores = new QFormLayout;
    valores->addRow(FechaPicker);
    valores->addRow(Label12, EditBuscar);
    valores->addRow(CBEdificios);
    valores->addRow(CBPeriodos);
    buscar->addLayout(valores);
    buscar->addWidget(Button1, 0, Qt::AlignLeft);
    buscar->addStretch(1);
    PageControl1->addTab(TabBuscar, q("Buscar"));

    PanelFiltros = new QWidget(this);
    LabelRecno = new QLabel(PanelFiltros);
    Label14 = Enlace("Ver todos los recibos", PanelFiltros);
    auto *filtros = new QHBoxLayout(PanelFiltros);
    filtros->setContentsMargins(0, 0, 0, 0);
    filtros->addWidget(LabelRecno);
    filtros->addStretch(1);
    filtros->addWidget(Label14);

    PanelDetalle = new QWidget(this);
    auto *datos = new QFormLayout;
    // Each title is paired with the address of a label member, so the loop both creates the label
    // and stores it where mostrarRecibo later fills it.
    for (const auto &[titulo, dato] : {std::pair{"Número:", &DBTextNumero}, {"Fecha:", &DBTextFecha},
                                       {"Edificio:", &DBTextEdificio}, {"Propietario:", &DBTextPropietario},
                                       {"Unidad:", &DBTextUnidad}, {"Cuenta:", &DBTextCuenta}, {"Total:", &DBTextTotal}}) {
        *dato = new QLabel(PanelDetalle);
        datos->addRow(q(titulo), *dato);
    }
    LabelCancelado = new QLabel(q("CANCELADO"), PanelDetalle);
    LabelCancelado->setStyleSheet(q("color: red; font-weight: bold;"));
    DBGrid1 = new ui::DBGrid(PanelDetalle);
    DBGrid1->setColumns({{q("CONCEPTO"), q("Concepto"), 34}, {q("MONTO"), q("Monto"), 12, q("#0.00")}});
    // A concept is read whole: it takes the panel's width and wraps onto as many lines as it needs.
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    // Only column 0, the concept, stretches. With the last section stretching as well, the amount
    // would take part of the spare width.
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid1->setWordWrap(true);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *detalle = new QVBoxLayout(PanelDetalle);
    detalle->setContentsMargins(0, 0, 0, 0);
    detalle->addLayout(datos);
    detalle->addWidget(LabelCancelado);
    detalle->addWidget(DBGrid1, 1);
    PanelSinRegistros = new QLabel(q("No hay registros para mostrar"), this);
    PanelSinRegistros->setAlignment(Qt::AlignCenter);

    // The buttons are made before the loop below that turns off autoDefault, as it reaches only
    // those that are already children of the window.
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    BtnImprimir = new QPushButton(q("Imprimir"), this);
    CBImprimirRecibo = new QCheckBox(q("Original"), this);
    CBImprimirRecibo->setChecked(true);
    CBImprimirCopia = new QCheckBox(q("Copia"), this);
    CBLote = new QCheckBox(q("Lote"), this);
    Label29 = Enlace("recibo", this);
    Label7 = Enlace("Cerrar", this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    // Enter belongs to the search edit, never to a button the dialog would press for it.
    for (QPushButton *boton : findChildren<QPushButton *>())
        boton->setAutoDefault(false);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *cuerpo = new QGridLayout;
    cuerpo->addWidget(PageControl1, 0, 0);
    cuerpo->addWidget(PanelFiltros, 1, 0);
    // The detail and the "no records" label share one cell across both rows; mostrarRecibo shows
    // one and hides the other.
    cuerpo->addWidget(PanelDetalle, 0, 1, 2, 1);
    cuerpo->addWidget(PanelSinRegistros, 0, 1, 2, 1);
    cuerpo->setColumnStretch(1, 1);
    capa->addLayout(cuerpo, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(BtnCancelar);
    pie->addWidget(BtnImprimir);
    for (QCheckBox *casilla : {CBImprimirRecibo, CBImprimirCopia, CBLote})
        pie->addWidget(casilla);
    pie->addSpacing(16);
    // Read together with the link after it: "Seleccionar modelo de recibo".
    pie->addWidget(new QLabel(q("Seleccionar modelo de"), this));
    pie->addWidget(Label29);
    pie->addStretch(1);
    pie->addWidget(Label7);
    capa->addLayout(pie);
    capa->addWidget(StatusBar1);

    // `clicked` comes from the user's click and not from setChecked, so FormShow has to call
    // RadioButtonClick itself.
    for (QRadioButton *opcion : {RadioButtonFecha, RadioButtonProp, RadioButtonNro, RadioButtonEdificio})
        connect(opcion, &QRadioButton::clicked, this, &TFormRecibos::RadioButtonClick);
    connect(Button1, &QPushButton::clicked, this, &TFormRecibos::Button1Click);
    connect(EditBuscar, &QLineEdit::returnPressed, this, &TFormRecibos::Button1Click);
    // `activated` is emitted for the user's choice only, not for setCurrentIndex; code that
    // selects a building calls CBEdificiosChange by hand.
    connect(CBEdificios, &QComboBox::activated, this, &TFormRecibos::CBEdificiosChange);
    connect(Label14, &QPushButton::clicked, this, &TFormRecibos::Label14Click);
    connect(Label29, &QPushButton::clicked, this, &TFormRecibos::Label29Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormRecibos::BtnCancelarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormRecibos::BtnImprimirClick);
    // It prints the receipt the list stands on (or the list): it follows the receipts as they
    // come and go, whoever stores them.
    rowCommands().add(BtnImprimir, DBGrid2);
    connect(Label7, &QPushButton::clicked, this, &QDialog::accept);
}

TFormRecibos::~TFormRecibos() = default;

// Readies the window for an opening. The order matters: the grids are bound and the hook is set
// before RadioButtonClick, which removes the filter and runs DM1's scroll handler.
void TFormRecibos::FormShow()
{
    StatusBar1->showMessage(TextoModeloRecibo());
    DBGrid2->setDataSource(DM1->DSRecibos);
    DBGrid1->setDataSource(DM1->DSRecibosD);
    // The lambda holds `this`, so it must not outlive the window's use: FormClose empties it.
    DM1->Ventanas.reciboMostrado = [this] { mostrarRecibo(); };
    PageControl1->setCurrentWidget(TabListado);
    FechaPicker->setDate(sys::Clock::today());
    RadioButtonFecha->setChecked(true);
    RadioButtonClick();
    // Each combo is emptied together with its list of codes, so that neither keeps entries from an
    // earlier opening.
    CBEdificios->clear();
    CBPeriodos->clear();
    CodigosEdificios.clear();
    CodigosPeriodos.clear();
    // The buildings are offered even while no receipt could be read: the receipts may come later.
    OfrecerEdificios(*CBEdificios, *DM1->Edificios, [this](bool otro) {
        CodigosEdificios = ListaEdificios;
        // Buildings read late bring their periods too.
        if (otro || CBPeriodos->count() == 0)
            CBEdificiosChange();
    });
    // Copied here as well as in the callback, so the codes are in place whether or not the
    // callback has run by now.
    CodigosEdificios = ListaEdificios;
    // With no building there is nothing to select and no periods to load; the callback does that
    // when buildings turn up.
    if (CBEdificios->count() > 0) {
        CBEdificios->setCurrentIndex(0);
        CBEdificiosChange();
    }
    // An empty list has no row to move to. All that does not depend on a receipt is done above
    // this line.
    if (DM1->Recibos->isEmpty())
        return;
    // The list opens on its last receipt, and the lines are refreshed after the move, once that
    // receipt is the current one.
    DM1->Recibos->last();
    DM1->RecibosD->refresh();
}

// Undoes what the opening left in DM1. The hook goes first, so that changes to the tables' filters
// no longer reach this window through it; the filters go because the tables are shared, and one
// left on would narrow them for their next user.
void TFormRecibos::FormClose()
{
    DM1->Ventanas.reciboMostrado = {};
    for (db::Table *t : {DM1->Recibos, DM1->RecibosD}) {
        t->setFiltered(false);
        t->setFilter(QString());
    }
    DM1->QuitarFiltroSaldos();
}

// Fills the detail from the current row of Recibos. With no row, fields are not read: the texts go
// blank, the cancel button is disabled and the "no records" label takes the detail's place.
void TFormRecibos::mostrarRecibo()
{
    const db::Table &r = *DM1->Recibos;
    const bool hay = !r.isEmpty();
    const auto texto = [&r, hay](const char *campo) { return hay ? r.fieldByName(q(campo))->asString() : QString(); };
    const bool cancelado = hay && r.fieldByName(q("CANCELADO"))->asBoolean();
    // Padded to eight digits as in the list: 123 shows as 00000123. A longer number is not cut.
    DBTextNumero->setText(hay ? texto("NUMERO").rightJustified(8, QLatin1Char('0')) : QString());
    DBTextFecha->setText(texto("FECHA"));
    // EdificioName, PropietarioName and Unidad are not columns of the stored Recibos layout; they
    // are fields the open table object must provide, and renaming them there breaks this panel.
    DBTextEdificio->setText(texto("EdificioName"));
    DBTextPropietario->setText(texto("PropietarioName"));
    DBTextUnidad->setText(texto("Unidad"));
    DBTextCuenta->setText(texto("CUENTA"));
    DBTextTotal->setText(hay ? FormatearImporte(r.fieldByName(q("TOTAL"))->asFloat()) : QString());
    LabelCancelado->setVisible(cancelado);
    // One button serves both ways: on a cancelled receipt it offers to undo the cancellation.
    BtnCancelar->setText(cancelado ? q("Deshacer") : q("Cancelar"));
    BtnCancelar->setEnabled(hay);
    PanelSinRegistros->setVisible(!hay);
    PanelDetalle->setVisible(hay);
}

// Shows all receipts again: filtering is switched off before its text is cleared, the filter panel
// is hidden, and the list's state is brought up to date last, when the table is already
// unfiltered.
void TFormRecibos::quitarFiltro()
{
    DM1->Recibos->setFiltered(false);
    DM1->Recibos->setFilter(QString());
    PanelFiltros->hide();
    mostrarEstadoDeLista();
}

// Runs the data module's scroll handler by hand, as though the list had moved to another row.
void TFormRecibos::mostrarEstadoDeLista()
{
    DM1->RecibosAfterScroll();
}

// Shows only the inputs of the chosen kind of search. It also ends the search in force, even when
// the user clicks the option already chosen.
void TFormRecibos::RadioButtonClick()
{
    // Owner and number share one edit, and Label12 says which of them it expects; for date and
    // building the label is left blank.
    const bool porTexto = RadioButtonProp->isChecked() || RadioButtonNro->isChecked();
    FechaPicker->setVisible(RadioButtonFecha->isChecked());
    Label12->setText(RadioButtonProp->isChecked() ? q("Propietario") : RadioButtonNro->isChecked() ? q("Número") : QString());
    EditBuscar->setVisible(porTexto);
    CBEdificios->setVisible(RadioButtonEdificio->isChecked());
    CBPeriodos->setVisible(RadioButtonEdificio->isChecked());
    // The focus is given after the edit is made visible, so the user can type at once.
    if (porTexto)
        EditBuscar->setFocus();
    quitarFiltro();
}

void TFormRecibos::Label14Click()
{
    quitarFiltro();
}

void TFormRecibos::Label29Click()
{
    // The chooser is a global pointer that may be null. The status bar is rewritten only when
    // Elegir returns true, with the model's text read anew; otherwise it keeps the text it had.
    if (FormSeleccionaRecibos && FormSeleccionaRecibos->Elegir())
        StatusBar1->showMessage(TextoModeloRecibo());
}
