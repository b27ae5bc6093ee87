/*
 * Builds the voucher entry window and ties it to the shared tables of DM1 for as long as it is on
 * screen. The constructor makes the controls, menus and connections without touching DM1. FormShow
 * fills the lists, subscribes to the vouchers' table, goes to the last voucher and hands the
 * buttons to the button rule; FormHide undoes this and drops an unfinished edit. In between,
 * changes in the table reach Mostrar and EstadoCambio, held back from the controls while a voucher
 * is being typed or an operation is writing.
 */
#include "quor/liquidation/novedades/TFormNovedades.h"

#include "platform/db/DataSource.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DeclaredCommand.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/registers/Controles.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

TFormNovedades *FormNovedades = nullptr;

namespace {

// The captions and messages carry accents, so the literals are decoded as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The validator limits typing to between none and `largo` digits: 4 gives the pattern [0-9]{0,4},
// so an empty box is accepted too. The 15 digits used for EditNumero stay exact in the double that
// EditNumeroChange turns them into. Text set from code is not held back by it.
QLineEdit *EditDeDigitos(QWidget *padre, int largo)
{
    auto *edit = new QLineEdit(padre);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(q("[0-9]{0,%1}").arg(largo)), edit));
    return edit;
}

// The closing stretch takes the spare width, so the controls stay together at the left. The layout
// has no owner until the caller adds it to another one.
QHBoxLayout *Fila(std::initializer_list<QWidget *> controles)
{
    auto *fila = new QHBoxLayout;
    for (QWidget *c : controles)
        fila->addWidget(c);
    fila->addStretch(1);
    return fila;
}

} // namespace

TFormNovedades::TFormNovedades(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::WindowStaysOnTopHint),
      LabelRef(new QLabel(this)),
      Label12(new QLabel(q("Numero:"), this)),
      ImagenAviso(new QLabel(this)),
      LabelOrdenFecha(new QLabel(q("(Ordenado por fecha)"), this)),
      LabelOrdenNumero(new QLabel(q("(Ordenado por número)"), this)),
      LabelSaldo(new QLabel(this)),
      LabelLiquidada(new QLabel(this)),
      LabelPagada(new QLabel(this)),
      CBEdificio(new QComboBox(this)),
      CBProveedor(new QComboBox(this)),
      CBRubro(new QComboBox(this)),
      CBCuentas(new QComboBox(this)),
      CBColumnas(new QComboBox(this)),
      RBFactura(new QRadioButton(q("Factura"), this)),
      RBRecibo(new QRadioButton(q("Recibo"), this)),
      RBTicket(new QRadioButton(q("Ticket"), this)),
      EditLetra(CampoDeTexto(this, 1)),
      EditPV(EditDeDigitos(this, 4)),
      EditNumero(EditDeDigitos(this, 15)),
      DBNumero(new QLineEdit(this)),
      DPicker(SelectorDeFecha(this)),
      DPVence1(SelectorDeFechaOpcional(this)),
      DPVence2(SelectorDeFechaOpcional(this)),
      CBRecordar1(new QCheckBox(q("1º"), this)),
      CBRecordar2(new QCheckBox(q("2º"), this)),
      CheckLiquidada(new QCheckBox(q("Liquidada"), this)),
      CheckPagada(new QCheckBox(q("Pagada"), this)),
      CheckPagarAlAceptar(new QCheckBox(q("Pagar al aceptar"), this)),
      EditImporte(EditorDeCifra(this)),
      PanelDatos(new QWidget(this)),
      GroupEstado(new QGroupBox(q("Estado"), this)),
      BtnBorrar(new QPushButton(q("Borrar"), this)),
      BtnEditar(new QPushButton(q("Editar"), this)),
      BtnAgregar(new QPushButton(q("Agregar"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this)),
      BtnBuscar(new QPushButton(q("Buscar"), this)),
      BtnListado(new QPushButton(q("Listado"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this)),
      BtnNuevoProve(new QPushButton(q("Nuevo"), this)),
      BtnNuevoRubro(new QPushButton(q("Nuevo"), this)),
      BtnImporte(new QPushButton(q("Importe"), this)),
      PopupMenu1(new QMenu(this)),
      PopupMenu2(new QMenu(this)),
      PopupMenu3(new QMenu(this))
{
    setObjectName(q("FormNovedades"));
    setWindowTitle(q("Novedades"));
    resize(760, 640);
    // Follows a voucher whose write got no clear answer: BtnAceptarClick notes it here and refuses
    // to accept again while it is unsettled. The texts go in the order unknown, stored, not
    // stored, and %1 stands where the number goes.
    pendiente_ = new GrabacionPendiente(
        {q("Todavía no se sabe si el comprobante anterior quedó guardado; se verificará en cuanto el servidor responda."),
         q("El comprobante anterior sí quedó guardado (comprobante %1)."),
         q("El comprobante anterior no quedó guardado; puede repetirlo.")},
        this);
    // Kept apart from the voucher's, so an unsettled supplier holds back only the adding of
    // another supplier and not the accepting of a voucher.
    proveedorPendiente_ = new GrabacionPendiente(
        {q("Todavía no se sabe si el proveedor nuevo quedó guardado; se verificará en cuanto el servidor responda."),
         q("El proveedor nuevo sí quedó guardado (proveedor %1)."), q("El proveedor nuevo no quedó guardado; puede repetirlo.")},
        this);
    // The four lines must exist before Datos() runs, since it lays them out and takes the first by
    // index.
    for (int i = 1; i <= 4; ++i)
        EditDesc << CampoDeTexto(this, 255);
    DBNumero->setReadOnly(true);
    EditImporte->setRange(0, 999999999.99);
    ImagenAviso->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    ImagenAviso->setToolTip(q("Ese número de factura ya fue usado"));
    // Hidden until EditNumeroChange finds the number repeated for the chosen supplier.
    ImagenAviso->hide();
    LabelOrdenFecha->hide();
    LabelOrdenNumero->hide();
    // A QLabel has no double-click signal, so eventFilter catches the event and tells the last
    // duplicate found.
    for (QLabel *l : {Label12, ImagenAviso})
        l->installEventFilter(this);
    for (QCheckBox *c : {CheckLiquidada, CheckPagada})
        c->installEventFilter(this);

    Permitirliquidarnuevamente1 = PopupMenu1->addAction(q("&Permitir liquidar nuevamente"));
    Marcarcomoliquidada1 = PopupMenu1->addAction(q("Marcar como &liquidada"));
    Marcarcomopagada1 = PopupMenu2->addAction(q("Marcar como &pagada"));
    Marcarcomoimpaga1 = PopupMenu2->addAction(q("Marcar como &impaga"));
    ModificarImporte1 = PopupMenu3->addAction(q("Modificar Importe"));
    // With a menu set, pressing the button opens it, so BtnImporte needs no clicked connection.
    BtnImporte->setMenu(PopupMenu3);
    // The actions are enabled from the current voucher just before a menu opens, so nothing has to
    // keep them up to date while the user moves between vouchers.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormNovedades::PopupMenu1Popup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFormNovedades::PopupMenu2Popup);
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TFormNovedades::PopupMenu3Popup);
    connect(Permitirliquidarnuevamente1, &QAction::triggered, this, &TFormNovedades::Permitirliquidarnuevamente1Click);
    connect(Marcarcomoliquidada1, &QAction::triggered, this, &TFormNovedades::Marcarcomoliquidada1Click);
    connect(Marcarcomopagada1, &QAction::triggered, this, &TFormNovedades::Marcarcomopagada1Click);
    connect(Marcarcomoimpaga1, &QAction::triggered, this, &TFormNovedades::Marcarcomoimpaga1Click);
    connect(ModificarImporte1, &QAction::triggered, this, &TFormNovedades::ModificarImporte1Click);

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(q("#"), this));
    cabecera->addWidget(LabelRef);
    cabecera->addStretch(1);
    cabecera->addWidget(LabelOrdenFecha);
    cabecera->addWidget(LabelOrdenNumero);
    // The button rule finds the buttons by these names.
    const std::pair<QPushButton *, const char *> nombres[] = {
        {BtnAgregar, "BtnAgregar"},   {BtnEditar, "BtnEditar"}, {BtnBorrar, "BtnBorrar"},  {BtnAceptar, "BtnAceptar"},
        {BtnCancelar, "BtnCancelar"}, {BtnBuscar, "BtnBuscar"}, {BtnListado, "BtnListado"}};
    // The names must match the lists given to Botones->adjuntar in FormShow; a button renamed in
    // one place only would no longer be matched.
    for (const auto &[boton, nombre] : nombres)
        boton->setObjectName(q(nombre));
    // FormShow inserts the navigator at position 7, after these seven buttons. Adding or removing
    // one here means changing that number.
    botonera_ = FilaDeBotones({BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar, BtnBuscar, BtnListado},
                              {BtnCerrar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Ingreso de comprobantes de gastos")));
    columna->addLayout(cabecera);
    columna->addWidget(Datos(), 1);
    columna->addWidget(Estado());
    columna->addLayout(botonera_);

    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormNovedades::CBEdificioChange);
    connect(EditNumero, &QLineEdit::textChanged, this, &TFormNovedades::EditNumeroChange);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormNovedades::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormNovedades::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormNovedades::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormNovedades::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormNovedades::BtnBorrarClick);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormNovedades::BtnBuscarClick);
    connect(BtnListado, &QPushButton::clicked, this, &TFormNovedades::BtnListadoClick);
    // A supplier or a rubro is added beside the voucher, from what the clerk types for it.
    ui::declareCommand(BtnNuevoProve, ui::Command::AddsRow);
    ui::declareCommand(BtnNuevoRubro, ui::Command::AddsRow);
    connect(BtnNuevoProve, &QPushButton::clicked, this, &TFormNovedades::BtnNuevoProveClick);
    connect(BtnNuevoRubro, &QPushButton::clicked, this, &TFormNovedades::BtnNuevoRubroClick);
    ui::declareCommand(BtnCerrar, ui::Command::LeavesWithoutActing);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::close);
}

TFormNovedades::~TFormNovedades() = default;

// Lays out the voucher's fields in PanelDatos. The controls were made as children of the window;
// placing them in the panel's layout makes them children of the panel, so hiding or disabling it
// reaches them too.
QWidget *TFormNovedades::Datos()
{
    auto *tipo = new QGroupBox(q("Tipo de comprobante"), PanelDatos);
    auto *tipos = new QHBoxLayout(tipo);
    // The group is exclusive, so checking one kind of voucher unchecks the other two.
    auto *grupo = new QButtonGroup(tipo);
    for (QRadioButton *rb : {RBFactura, RBRecibo, RBTicket}) {
        grupo->addButton(rb);
        tipos->addWidget(rb);
    }
    // A form row takes a widget or a text as its label, not a layout, so the caption and its
    // warning icon are wrapped in one widget.
    auto *etiquetaNumero = new QWidget(PanelDatos);
    auto *aviso = new QHBoxLayout(etiquetaNumero);
    aviso->setContentsMargins(0, 0, 0, 0);
    aviso->addWidget(Label12);
    aviso->addWidget(ImagenAviso);
    aviso->addStretch(1);
    auto *campos = new QFormLayout(PanelDatos);
    auto *proveedor = Fila({CBProveedor, BtnNuevoProve});
    auto *rubro = Fila({CBRubro, BtnNuevoRubro});
    CBProveedor->setMinimumWidth(320);
    CBRubro->setMinimumWidth(320);
    for (QComboBox *c : {CBEdificio, CBCuentas, CBColumnas})
        c->setMinimumWidth(320);
    campos->addRow(q("Proveedor:"), proveedor);
    campos->addRow(q("Edificio:"), CBEdificio);
    campos->addRow(q("Cuenta:"), CBCuentas);
    campos->addRow(q("Rubro:"), rubro);
    campos->addRow(q("Columna:"), CBColumnas);
    campos->addRow(tipo);
    campos->addRow(q("Letra:"), Fila({EditLetra, new QLabel(q("Punto de venta:"), PanelDatos), EditPV}));
    campos->addRow(etiquetaNumero, Fila({EditNumero, DBNumero}));
    campos->addRow(q("Fecha:"), DPicker);
    campos->addRow(q("Vencimientos:"), Fila({DPVence1, CBRecordar1, DPVence2, CBRecordar2}));
    campos->addRow(q("Descripcion"), EditDesc.at(0));
    // The empty label keeps these lines in the field column under the first one; a row added
    // without a label would span both columns.
    for (int i = 1; i < EditDesc.size(); ++i)
        campos->addRow(QString(), EditDesc.at(i));
    campos->addRow(q("Importe:"), Fila({EditImporte, new QLabel(q("Saldo:"), PanelDatos), LabelSaldo}));
    EditLetra->setMaximumWidth(40);
    EditPV->setMaximumWidth(70);
    EditNumero->setMinimumWidth(140);
    DBNumero->setMinimumWidth(140);
    EditImporte->setMinimumWidth(140);
    LabelSaldo->setMinimumWidth(140);
    return PanelDatos;
}

// One row for each state, with its box, its text and the control that goes beside it; the text
// column takes the spare width.
QWidget *TFormNovedades::Estado()
{
    auto *filas = new QGridLayout(GroupEstado);
    filas->addWidget(CheckLiquidada, 0, 0);
    filas->addWidget(LabelLiquidada, 0, 1);
    filas->addWidget(CheckPagada, 1, 0);
    filas->addWidget(LabelPagada, 1, 1);
    filas->addWidget(BtnImporte, 0, 2);
    filas->addWidget(CheckPagarAlAceptar, 1, 2);
    filas->setColumnStretch(1, 1);
    return GroupEstado;
}

// Returning true ends the event here, so the control never sees it; what is not handled goes on to
// the base class.
bool TFormNovedades::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((objeto == Label12 || objeto == ImagenAviso) && evento->type() == QEvent::MouseButtonDblClick) {
        Label12DblClick();
        return true;
    }
    if (objeto == CheckLiquidada || objeto == CheckPagada) {
        // The state boxes only show the state; their pop-up menus change it.
        switch (evento->type()) {
        case QEvent::ContextMenu:
            (objeto == CheckLiquidada ? PopupMenu1 : PopupMenu2)
                ->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        // Swallowing these keeps the user from toggling a box, while setChecked from code still
        // works. Key releases can pass: a button clicks on releasing the space bar only if it took
        // the press before.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            return true;
        default:
            break;
        }
    }
    return ui::FormBase::eventFilter(objeto, evento);
}

// Runs at each showing and is paired with FormHide. The lists are filled before the table is
// followed and shown, because the voucher's choices are picked from them.
void TFormNovedades::FormShow()
{
    db::Table *g = DM1->Gastos;
    if (!Navegador) {
        // The data module comes after the windows at start-up: the navigator is made on first showing.
        Navegador = new ui::DBNavigator(DM1->DSGastos, this);
        botonera_->insertWidget(7, Navegador);
    }
    DPicker->setDate(sys::Clock::today());
    LimpiarAviso();
    {
        // Emptying and filling the combo would otherwise run CBEdificioChange for choices nobody
        // made.
        const QSignalBlocker bloqueo(CBEdificio);
        CBEdificio->clear();
        // The window keeps its own copy of ListaEdificios, taken again whenever this callback
        // runs. CBEdificioChange is called by hand when `otro` is set, as the combo's own signal
        // may be blocked at that moment.
        OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
            edificios_ = ListaEdificios;
            if (otro)
                CBEdificioChange();
        });
        edificios_ = ListaEdificios;
    }
    LlenarRubros(false);
    DM1->CtaProveedores->setIndexName(QString());
    LlenarProveedores();
    // Only changes not tied to a single field refresh the window. While the user types, Mostrar
    // would overwrite the controls with the stored voucher; while operando_ is set, the operation
    // calls Mostrar itself once it has finished. The connection is kept in enlaces_ because a
    // second showing would otherwise answer each change twice.
    enlaces_ << connect(g, &db::Table::dataChanged, this, [this](db::Field *campo) {
        if (!campo && !Editando() && !operando_)
            Mostrar();
    });
    enlaces_ << connect(g, &db::Table::stateChanged, this, &TFormNovedades::EstadoCambio);
    g->last();
    // Both are called directly, so the first display does not depend on last() raising a signal.
    Mostrar();
    EstadoCambio();
    // Nothing is added, searched or listed while a voucher is being entered, and without vouchers
    // there is none to edit or delete.
    DM1->Botones->adjuntar(DM1->DSGastos, this,
                           {{q("BtnAceptar"), q("BtnCancelar")},
                            {q("BtnAgregar"), q("BtnEditar"), q("BtnBorrar"), q("BtnBuscar"), q("BtnListado")},
                            {q("BtnEditar"), q("BtnBorrar")}});
}

// Leaves DM1 as the next showing expects it: no voucher half entered, no connection to this window
// and no filter left on.
void TFormNovedades::FormHide()
{
    DM1->Botones->soltar(DM1->DSGastos, this);
    // Hiding the window discards a voucher not yet accepted; nothing typed is written.
    if (Editando())
        DM1->Gastos->cancel();
    // Cut before the lists are emptied, so a later change in the table cannot make a hidden window
    // show a voucher with no lists to choose from.
    for (const QMetaObject::Connection &enlace : enlaces_)
        disconnect(enlace);
    enlaces_.clear();
    // The lists are freed; their combos go empty with them, so no choice outlives its code.
    for (QComboBox *c : {CBEdificio, CBRubro, CBCuentas, CBColumnas, CBProveedor}) {
        // Clearing moves the index to -1 and would signal it, running CBEdificioChange on the way
        // out.
        const QSignalBlocker bloqueo(c);
        c->clear();
    }
    // The codes go after their combos: EditNumeroChange looks up proveedores_ by the combo's
    // index, and only an index of -1 stops it from reading past the end of an emptied list.
    edificios_.clear();
    cuentas_.clear();
    rubros_.clear();
    proveedores_.clear();
    // These tables belong to DM1 and outlive the showing, so a filter or index left here would
    // narrow or reorder what their next user reads. Filtering is switched off before its text is
    // cleared.
    for (db::Table *t : {DM1->AccountsLookup, DM1->CtaProveedores, DM1->Proveedores}) {
        t->setFiltered(false);
        t->setFilter(QString());
        t->setIndexName(QString());
    }
}
