/*
 * Runs the collections window: builds its widgets, shows one of three panels according to the
 * collection mode, and holds the window open while money received is not applied. The constructor
 * makes only what needs no data. FormShow attaches the data module through crearControles on the
 * first show, then reads the reserved rubros and resets the desk. Those rubros decide whether
 * BtnAceptar is enabled, and the batch panel reads the same copy by reference. FormHide and
 * FormClose take off the filters set on the module's tables.
 */
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/caja/PanelDeCobranzaEnLote.h"
#include "quor/collections/caja/ReciboEnElServidor.h"
#include "quor/collections/caja/TFormCobrarPunitorios.h"
#include "quor/collections/caja/TFormCobrarPunitoriosAuto.h"
#include "quor/collections/caja/TFormPagoMoneda.h"
#include "quor/collections/caja/TFormPagosCheque.h"
#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/registers/busqueda/TFormSelectPropietario.h"

#include "common/Dinero.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

TFormCobranzas *FormCobranzas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The position in this list is the mode number used throughout: 0 and 1 are collected by hand, 2
// to 18 are import files, 19 is the batch and 20 the manual receipt number. The last two are found
// by counting from the end, so a new import entry belongs just before them; placed earlier, it
// would shift the numbers of those after it.
const char *const Modos[] = {
    "Cobranza manual de expensas", "Cobranza manual con imputación automática", "Importar archivo PAGO FACIL",
    "Importar archivo RIPSA", "Importar archivo RAPIPAGO", "Importar archivo LINK PAGOS", "Importar archivo BAPRO",
    "Importar archivo BANELCO", "Importar archivo CUCEI", "Importar archivo BICA", "Importar archivo ROELA",
    "Importar archivo NBSF (Nuevo Banco Santa Fe)", "Importar archivo SUPERVIELLE", "Importar archivo PAGO MI EXPENSA",
    "Importar archivo BBVA FRANCES", "Importar archivo PLATAFORMA DE PAGOS", "Importar archivo CAMARA DE LA PLATA",
    "Importar archivo BANCO MACRO", "Importar archivo PLUS PAGOS", "Cobranza masiva",
    "Cobranza con número de recibo manual"};

QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(q(nombre));
    // Keeps Enter in a field from pressing whichever button comes first; BtnAceptar alone is given
    // this back in the constructor.
    b->setAutoDefault(false);
    return b;
}

QLabel *Rotulo(const char *nombre, QWidget *padre, const QString &texto = {})
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(q(nombre));
    return l;
}

} // namespace

TFormCobranzas::TFormCobranzas(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(q("FormCobranzas"));
    setWindowTitle(q("Cobranzas"));
    resize(1000, 720);
    // The three texts cover an outcome still unknown, a collection found saved and one found not
    // saved. The function reads dm_ when it is called, since crearControles sets it only at the
    // first show.
    pendiente_ = new GrabacionPendiente(
        {q("Todavía no se sabe si la cobranza anterior quedó guardada; se verificará en cuanto el servidor responda."),
         q("La cobranza anterior sí quedó guardada (recibo %1)."),
         q("La cobranza anterior no quedó guardada; puede repetirla."),
         [this](qint64 numero) { return ReciboEnElServidor(*dm_, numero); }},
        this);
    PanelTitle = PanelDeTitulo(this, q("Cobro de expensas"));
    DBText3 = Rotulo("DBText3", this);
    Label11 = Enlace(q("Cerrar"), "Label11", this);

    EditPropietario = new QLineEdit(this);
    EditPropietario->setObjectName(q("EditPropietario"));
    BtnBuscar = Boton("Buscar", "BtnBuscar", this);
    DBText1 = Rotulo("DBText1", this);
    DBText2 = Rotulo("DBText2", this);
    DBText7 = Rotulo("DBText7", this);
    ImageNormal = Rotulo("ImageNormal", this);
    ImageNormal->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16));
    ImageLegal = Rotulo("ImageLegal", this);
    ImageLegal->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16));
    ImageLegal->setToolTip(q("Unidad con acción legal"));

    CBTipo = new QComboBox(this);
    CBTipo->setObjectName(q("CBTipo"));
    for (const char *modo : Modos)
        CBTipo->addItem(q(modo));
    CBTipo->setMaxVisibleItems(11);
    DatePicker = CampoDeFecha(this);
    DatePicker->setObjectName(q("DatePicker"));

    auto *cuentas = new QWidget(this);
    // crearControles finds this widget by its name to put the grid of accounts in it, so both
    // names must stay the same.
    cuentas->setObjectName(q("LugarDeCuentas"));
    new QGridLayout(cuentas);
    cuentas->layout()->setContentsMargins(0, 0, 0, 0);
    LabelTotalE = Rotulo("LabelTotalE", this);
    LabelTotalI = Rotulo("LabelTotalI", this);
    LabelTotalG = Rotulo("LabelTotalG", this);
    LabelTotalSaldos = Rotulo("LabelTotalSaldos", this);
    LabelPeriodo = Rotulo("LabelPeriodo", this);

    auto *montos = new QWidget(this);
    crearMontos(montos);
    auto *valores = new QWidget(this);
    crearValores(valores);

    PanelPagoFacil = new QWidget(this);
    PanelPagoFacil->setObjectName(q("PanelPagoFacil"));
    crearImportacion();
    // The panel gets a way to ask for the date, not the date itself, so a later change in
    // DatePicker counts. Rubros goes by reference, and what verificarRubros reads later reaches
    // the panel too.
    PanelCobranzaEnLote = new PanelDeCobranzaEnLote([this] { return DatePicker->date(); }, Rubros, this);
    PanelCobranzaEnLote->setObjectName(q("PanelCobranzaEnLote"));

    CBDetallarExpensaenRecibo = new QCheckBox(q("Detallar composición de expensa"), this);
    CBDetallarExpensaenRecibo->setObjectName(q("CBDetallarExpensaenRecibo"));
    CBImprimirRecibo = new QCheckBox(q("Mostrar el recibo al aceptar"), this);
    CBImprimirRecibo->setObjectName(q("CBImprimirRecibo"));
    Label29 = Enlace(q("recibo"), "Label29", this);
    BtnAceptar = Boton("Aceptar", "BtnAceptar", this);
    BtnAceptar->setAutoDefault(true);
    BtnCancelar = Boton("Cancelar", "BtnCancelar", this);
    SB1 = new QStatusBar(this);
    SB1->setObjectName(q("SB1"));
    SB1->setSizeGripEnabled(false);

    auto *titulo = new QHBoxLayout;
    titulo->addWidget(PanelTitle, 1);
    titulo->addWidget(DBText3);
    titulo->addWidget(Label11);
    auto *propietario = new QHBoxLayout;
    propietario->addWidget(new QLabel(q("Número de propietario:"), this));
    propietario->addWidget(EditPropietario);
    propietario->addWidget(BtnBuscar);
    propietario->addWidget(ImageNormal);
    propietario->addWidget(ImageLegal);
    propietario->addWidget(DBText1);
    propietario->addWidget(DBText2);
    propietario->addWidget(DBText7);
    propietario->addStretch(1);
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(q("Tipo de cobranza:"), this));
    tipo->addWidget(CBTipo, 1);
    tipo->addWidget(new QLabel(q("Fecha:"), this));
    tipo->addWidget(DatePicker);
    auto *totales = new QHBoxLayout;
    totales->addWidget(new QLabel(q("Totales:"), this));
    for (QLabel *total : {LabelTotalE, LabelTotalI, LabelTotalG, LabelTotalSaldos})
        totales->addWidget(total);
    totales->addStretch(1);
    totales->addWidget(LabelPeriodo);
    auto *centro = new QHBoxLayout;
    centro->addWidget(montos);
    centro->addWidget(valores, 1);
    auto *recibo = new QHBoxLayout;
    recibo->addWidget(CBDetallarExpensaenRecibo);
    recibo->addStretch(1);
    recibo->addWidget(CBImprimirRecibo);
    recibo->addWidget(Label29);
    recibo->addWidget(BtnAceptar);
    recibo->addWidget(BtnCancelar);
    // The import panel takes the place of the owner's accounts and the collection.
    panelDeCaja_ = new QWidget(this);
    auto *caja = new QVBoxLayout(panelDeCaja_);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->addWidget(cuentas, 1);
    caja->addLayout(totales);
    caja->addLayout(centro);
    caja->addLayout(recibo);
    auto *capa = new QVBoxLayout(this);
    capa->addLayout(titulo);
    capa->addLayout(propietario);
    capa->addLayout(tipo);
    // The three panels share this place, each with the same stretch; CBTipoChange keeps one of
    // them visible.
    capa->addWidget(PanelPagoFacil, 1);
    capa->addWidget(PanelCobranzaEnLote, 1);
    capa->addWidget(panelDeCaja_, 1);
    capa->addWidget(SB1);

    // The receipt options are the program's: they come from its settings and go back to them.
    CBImprimirRecibo->setChecked(MostrarReciboAlAceptar);
    SB1->showMessage(TextoModeloRecibo());
    connect(CBImprimirRecibo, &QCheckBox::toggled, this, [](bool marcado) { MostrarReciboAlAceptar = marcado; });

    ui::declareCommand(Label11, ui::Command::LeavesWithoutActing);
    connect(Label11, &QPushButton::clicked, this, &TFormCobranzas::Label11Click);
    connect(EditPropietario, &QLineEdit::textChanged, this, &TFormCobranzas::EditPropietarioChange);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormCobranzas::BtnBuscarClick);
    // This signal comes only from the user's choice, not from an index set in code, so the
    // constructor calls CBTipoChange itself to start with the right panel.
    connect(CBTipo, &QComboBox::activated, this, &TFormCobranzas::CBTipoChange);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormCobranzas::BtnAceptarClick);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormCobranzas::BtnCancelarClick);
    connect(Label29, &QPushButton::clicked, this, &TFormCobranzas::Label29Click);
    for (QWidget *w : {static_cast<QWidget *>(EditPropietario), static_cast<QWidget *>(BtnAceptar)})
        w->installEventFilter(this);
    CBTipoChange();
    MostrarSinPropietario(true);
}

TFormCobranzas::~TFormCobranzas() = default;

// The windows are made before the data module: what shows its tables waits for the first show.
void TFormCobranzas::crearControles()
{
    // The grid doubles as the mark that this has already run, so later shows do not create the
    // windows or connect the signals a second time.
    if (DBGrid2)
        return;
    dm_ = DM1;
    QWidget *lugar = findChild<QWidget *>(q("LugarDeCuentas"));
    DBGrid2 = new ui::DBGrid(dm_->DSSaldos,
                             {{q("CUENTA"), q("Cta."), 4},
                              {q("FECHA"), q("Fecha"), 10},
                              {q("DESCRIPCIO"), q("Descripción"), 24},
                              {q("SALDO_E"), q("Expensas"), 12, q("#,##0.00")},
                              {q("SALDO_I"), q("Intereses"), 12, q("#,##0.00")},
                              {q("SALDO_G"), q("Gastos"), 12, q("#,##0.00")},
                              {q("Total"), q("Total"), 12, q("#,##0.00")}},
                             lugar);
    DBGrid2->setObjectName(q("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &TFormCobranzas::DBGrid2DblClick);
    // The grid's place is laid out here because the layout made in the constructor was still
    // empty.
    PanelCuentas = PanelEncima(static_cast<QGridLayout *>(lugar->layout()), DBGrid2, "PanelCuentas");
    Recordar(FormPagosCheque, new TFormPagosCheque(*dm_, this));
    Recordar(FormPagoMoneda, new TFormPagoMoneda(*dm_, this));
    Recordar(FormCobrarPunitorios, new TFormCobrarPunitorios(*dm_, this));
    Recordar(FormCobrarPunitoriosAuto, new TFormCobrarPunitoriosAuto(*dm_, this));
    selector_ = new TFormSelectPropietario(*dm_, this);
    // Opened while the server was away or another session held the rubros, the desk could not
    // read them: "Aceptar" follows them once the server answers again or the tables are free.
    for (const auto senal : {&db::Database::reconnected, &db::Database::tablesFreed})
        connect(dm_->Database1.get(), senal, this, &TFormCobranzas::verificarRubrosNoLeidos, Qt::QueuedConnection);
}

void TFormCobranzas::FormShow()
{
    // This has to come first: reading the rubros and filling the batch panel both need the data
    // module it sets.
    crearControles();
    verificarRubros();
    SinDisponible = true;
    TotalValores = TotalDivisas = Disponible = Remanente = 0;
    vaciarValores();
    ActualizarDisponible();
    EditPropietario->clear();
    EditPropietarioChange();
    EditPropietario->setFocus();
    // Each show starts on today's date, whatever date was left from the last one.
    DatePicker->setDate(sys::Clock::today());
    for (QDoubleSpinBox *edit : {Edit_E, Edit_I, Edit_G, Edit_Total, EditManual})
        edit->setValue(0);
    for (QPushButton *boton : {BtnCancelar, BtnVerGastos, BtnComposicion})
        boton->setEnabled(false);
    ChequesModificados = false;
    PanelCobranzaEnLote->Mostrar(*dm_);
    const QString carpeta = DirAplicacion + q("Cobranzas/");
    // mkpath also succeeds when the folder already exists, so this is a real failure to create it.
    if (!QDir().mkpath(carpeta)) {
        MensajeError(q("No se puede crear ") + carpeta);
        // The window is still being shown here, so closing it waits in the event queue until the
        // show is finished.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The reserved rubros: "Aceptar" only while none is missing and they could be read, as this
// show found them.
void TFormCobranzas::verificarRubros()
{
    // The whole struct is replaced, including the text of a failed read, so an earlier failure
    // does not linger.
    Rubros = LeerRubrosDeLaCaja(*dm_->Rubros);
    const QString faltantes = RubrosFaltantes(Rubros);
    BtnAceptar->setEnabled(faltantes.isEmpty());
    if (!faltantes.isEmpty())
        MensajeError(faltantes);
    // An empty code means a missing rubro only if the read succeeded. The rubro for expensas must
    // exist as well, because the new code is derived from it.
    if (Rubros.fallaDeLectura.isEmpty() && Rubros.adeudadas.isEmpty() && !Rubros.expensas.isEmpty())
        ofrecerAdeudadas();
}

void TFormCobranzas::verificarRubrosNoLeidos()
{
    // The signal may arrive in the middle of a transaction, so the reading waits until none is
    // open. The conditions are tested inside because by then the window may have been closed or
    // the rubros already read.
    db::Transaction::whenNoneOpen(this, [this] {
        if (isVisible() && !Rubros.fallaDeLectura.isEmpty())
            verificarRubros();
    });
}

void TFormCobranzas::ofrecerAdeudadas()
{
    // Any answer other than 6 leaves the rubro uncreated.
    if (MensajeConfirmacion(q("¿Desea crear el rubro EXPENSAS ADEUDADAS ahora?")) != 6)
        return;
    // Without a code that can be derived from the one for expensas, nothing is created and nothing
    // is said.
    const std::optional<int> codigo = CodigoParaAdeudadas(Rubros.expensas);
    if (!codigo)
        return;
    const QString texto = QString::number(*codigo);
    db::Table &rubros = *dm_->Rubros;
    // A code already in use belongs to another rubro, which is left untouched; the clerk is told
    // to create the new one by hand.
    if (rubros.locate(q("CODIGO"), {*codigo})) {
        MensajeError(q("No se pudo crear el rubro EXPENSAS ADEUDADAS con el código ") + texto + q(".\r")
                     + q("Deberá crearse manualmente desde Archivos > Rubros."));
        return;
    }
    // The chain stops at the first step that fails. The message is shown before cancel, while it
    // still speaks of that step, and cancel then drops the half-filled row.
    if (!rubros.append() || !rubros.fieldByName(q("CODIGO"))->setValue(*codigo)
        || !rubros.fieldByName(q("DESCRIPCION"))->setValue(q("EXPENSAS ADEUDADAS")) || !rubros.post()) {
        MensajeError(rubros.lastError().message);
        rubros.cancel();
        return;
    }
    // Kept in the shared struct too, so the batch panel can use the new rubro without another
    // read.
    Rubros.adeudadas = texto;
    MensajeInformacion(q("Se ha creado el rubro EXPENSAS ADEUDADAS con el código ") + texto + q("."));
}

void TFormCobranzas::FormHide()
{
    // The window may be hidden before its first show has attached the data module; there is no
    // filter to take off then.
    if (!dm_)
        return;
    // The data module outlives this show and is used by other windows, which would otherwise go on
    // seeing Saldos narrowed to the owner chosen here.
    dm_->FiltroSaldosPropietario = false;
    dm_->QuitarFiltroSaldos();
    PanelCuentas->show();
}

void TFormCobranzas::FormClose()
{
    vaciarValores();
    if (!dm_)
        return;
    // Caja is left as other windows expect to find it: default index, no filter active and no
    // filter text waiting to be switched on.
    dm_->Caja->setIndexName(QString());
    dm_->Caja->setFiltered(false);
    dm_->Caja->setFilter(QString());
}

// The window stays while money received is not applied; only "Cerrar" asks to leave it.
void TFormCobranzas::done(int resultado)
{
    // Accepting and rejecting a dialog both end in done, so the one test here covers them. Whoever
    // means to leave regardless has to set SinDisponible first, as Label11Click does.
    if (!SinDisponible) {
        MensajeInformacion(q("Existe dinero disponible para ser aplicado a una cuenta."));
        return;
    }
    ui::FormBase::done(resultado);
}

void TFormCobranzas::Label11Click()
{
    // A remainder below one cent is arithmetic residue and not money to apply: 0.004 becomes 0 and
    // the window closes without asking, while 0.01 stays and is asked about.
    if (Disponible != 0 && std::abs(Disponible) < 0.01)
        Disponible = 0;
    // Compared as whole ten-thousandths, so the test for zero is exact.
    if (Dinero::ADiezmilesimos(Disponible) != 0) {
        MensajeAdvertencia(q("Existe dinero disponible para ser aplicado a una cuenta (") + ImporteMoneda(Disponible, 15)
                           + q(")."));
        if (MensajeConfirmacion(q("¿Desea Salir de todas formas e ignorar este mensaje?")) != 6)
            return;
        Disponible = 0;
    }
    // Must be set before reject, which passes through done and would be refused there.
    SinDisponible = true;
    reject();
}

// Esc is "Cancelar", which drops the values entered, not the window.
void TFormCobranzas::keyPressEvent(QKeyEvent *evento)
{
    // The key is consumed even while BtnCancelar is disabled; passed on to the dialog, it would
    // close the window.
    if (evento->key() == Qt::Key_Escape) {
        if (BtnCancelar->isEnabled())
            BtnCancelar->click();
        return;
    }
    ui::FormBase::keyPressEvent(evento);
}

int TFormCobranzas::modo() const
{
    return CBTipo->currentIndex();
}

bool TFormCobranzas::modoReciboManual() const
{
    // The manual receipt number is the last entry of the list, at present 20.
    return modo() == CBTipo->count() - 1;
}

void TFormCobranzas::CBTipoChange()
{
    const int m = modo();
    // The batch is the last entry but one, at present 19, and serves below as the upper limit of
    // the import modes.
    const int lote = CBTipo->count() - 2;
    mostrarManual(m == ModoImputacion);
    PanelPagoManual->setVisible(m == ModoImputacion);
    // The owners are loaded only while the list is empty, so switching to another mode and back
    // keeps the checks and the amounts already corrected.
    if (m == lote && PanelCobranzaEnLote->LVProp->topLevelItemCount() == 0)
        PanelCobranzaEnLote->CBEdificioCloseUp();
    PanelCobranzaEnLote->setVisible(m == lote);
    // The three ranges do not overlap and leave no gap: 2 to 18 show the import panel, 19 the
    // batch, and 0, 1 and 20 the owner's accounts.
    PanelPagoFacil->setVisible(m >= 2 && m < lote);
    panelDeCaja_->setVisible(m < 2 || m > lote);
    CBDetallarExpensaenRecibo->setVisible(m == ModoManual);
    // The images start at the first import mode, so mode 5 shows the one at position 3. For modes
    // 0 and 1 the position sought is negative, and all of them are hidden.
    for (int i = 0; i < ImagenesDeRedes.size(); ++i)
        ImagenesDeRedes.at(i)->setVisible(i == m - 2);
    CBFecha->setEnabled(m >= 2 && m < lote);
    CBCuentasPorSeparado->setVisible(m == 15);
    PonerColumnasDelModo(LV1, m);
}

void TFormCobranzas::Label29Click()
{
    // The chooser may not have been created yet. The status bar is rewritten only when a choice
    // was made.
    if (FormSeleccionaRecibos && FormSeleccionaRecibos->Elegir())
        SB1->showMessage(TextoModeloRecibo());
}
