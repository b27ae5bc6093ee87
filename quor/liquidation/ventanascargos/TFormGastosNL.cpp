/*
 * Lists the unsettled vouchers of the current building and account, lets the user mark them and
 * sends them to the expense sheet. FormShow filters the shared DM1->Gastos table from the current
 * row of DM1->CtaEdificio, and FormHide removes that filter. Marking, totalling, hiding and
 * sending work on DM1 through ejecutar, whose result decides whether the labels are updated. The
 * total is not kept current with each single mark: it is set by marking or clearing all, or by
 * recalculating. After a sending that moved something, the sheet window is refreshed, if it
 * exists, and this one closes.
 */
#include "quor/liquidation/ventanascargos/TFormGastosNL.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/cargos/EnvioDeGastos.h"
#include "quor/liquidation/cargos/MarcadoDeGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "quor/liquidation/ventanascargos/DibujoDeGastos.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormGastosNL *FormGastosNL = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Position of PAGADO in the column list of crearGrilla, counted from 0 with MARCADO. It must be
// changed along with that list.
const int ColumnaPagado = 8;

QPushButton *Boton(const char *texto, QWidget *padre, bool plano = true)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setFlat(plano);
    return b;
}

} // namespace

TFormGastosNL::TFormGastosNL(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(860, 560);
    setWindowTitle(q("Gastos"));
    LabelTitulo = PanelDeTitulo(this, q("Gastos pendientes de liquidación"));
    // Holds the grid's place in the layout until crearGrilla puts it there on the first show.
    lugarDeGrilla_ = new QWidget(this);
    new QVBoxLayout(lugarDeGrilla_);
    lugarDeGrilla_->layout()->setContentsMargins(0, 0, 0, 0);
    PanelNoHay = new QLabel(q("No hay elementos en esta vista"), this);
    PanelNoHay->setAlignment(Qt::AlignCenter);
    DBTextNombre = new QLabel(this);
    DBTextDesc1 = new QLabel(this);
    DBTextDesc2 = new QLabel(this);
    LabelTotal = new QLabel(TotalDeGastos(0), this);
    SpeedButton1 = Boton("Recalcular", this);
    LabelSeleccionar = Boton("Seleccionar todo", this);
    Label6 = Boton("Quitar selecciones", this);
    IRAM = new QCheckBox(q("Aplicar norma IRAM"), this);
    CBCUIT = new QCheckBox(q("Incluir CUIT del proveedor"), this);
    CBDireccion = new QCheckBox(q("Incluir dirección del proveedor"), this);
    CBTitulos = new QCheckBox(q("Crear títulos si no existen"), this);
    CBSubtotales = new QCheckBox(q("Crear subtotales si no existen"), this);
    BtnEnviar = Boton("Enviar a Planilla de gastos", this, false);
    Label11 = Boton("Cerrar", this);

    // The boxes take the global options before any signal is connected, so no handler runs yet.
    // That is why IRAMClick is called by hand below, to set the enabled state of the two dependent
    // boxes.
    IRAM->setChecked(GastosNLIRAM);
    CBCUIT->setChecked(GastosNLCUITProveedor);
    CBDireccion->setChecked(GastosNLDireccionProveedor);
    CBTitulos->setChecked(GastosNLTitulos);
    CBSubtotales->setChecked(GastosNLSubtotales);
    IRAMClick();

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    capa->addWidget(lugarDeGrilla_, 1);
    capa->addWidget(PanelNoHay);
    auto *datos = new QGridLayout;
    datos->addWidget(new QLabel(q("Edificio:"), this), 0, 0);
    datos->addWidget(DBTextNombre, 0, 1);
    datos->addWidget(new QLabel(q("Total:"), this), 0, 2);
    datos->addWidget(LabelTotal, 0, 3);
    datos->addWidget(SpeedButton1, 0, 4);
    datos->addWidget(DBTextDesc1, 1, 0, 1, 5);
    datos->addWidget(DBTextDesc2, 2, 0, 1, 5);
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(LabelSeleccionar);
    marcas->addWidget(Label6);
    marcas->addStretch(1);
    capa->addLayout(marcas);
    auto *opciones = new QGridLayout;
    opciones->addWidget(IRAM, 0, 0);
    opciones->addWidget(CBCUIT, 1, 0);
    opciones->addWidget(CBDireccion, 2, 0);
    opciones->addWidget(CBTitulos, 0, 1);
    opciones->addWidget(CBSubtotales, 1, 1);
    capa->addLayout(opciones);
    capa->addWidget(new QLabel(q("Para seleccionar los gastos debe hacer doble click sobre el registro que desea incluir"), this));
    capa->addWidget(new QLabel(q("y la imágen       aparecerá sobre la izquierda.  "), this));
    auto *pie = new QHBoxLayout;
    pie->addWidget(BtnEnviar);
    pie->addStretch(1);
    pie->addWidget(Label11);
    capa->addLayout(pie);

    PopupMenu1 = new QMenu(this);
    // Both entries lead to the same handler as a double click, which acts on the current voucher.
    Seleccionar1 = PopupMenu1->addAction(q("&Seleccionar"), this, &TFormGastosNL::DBGrid2DblClick);
    Deseleccionar1 = PopupMenu1->addAction(q("&Deseleccionar"), this, &TFormGastosNL::DBGrid2DblClick);
    Nomostrarenestalista1 = PopupMenu1->addAction(q("&No mostrar en esta lista"), this, &TFormGastosNL::Nomostrarenestalista1Click);
    PopupMenu1->addSeparator();
    Seleccionartodo1 = PopupMenu1->addAction(q("Seleccionar &todo"), this, &TFormGastosNL::LabelSeleccionarClick);
    Quitarlasselecciones1 = PopupMenu1->addAction(q("&Quitar las selecciones"), this, &TFormGastosNL::Label6Click);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFormGastosNL::SpeedButton1Click);
    connect(LabelSeleccionar, &QPushButton::clicked, this, &TFormGastosNL::LabelSeleccionarClick);
    connect(Label6, &QPushButton::clicked, this, &TFormGastosNL::Label6Click);
    connect(BtnEnviar, &QPushButton::clicked, this, &TFormGastosNL::BtnEnviarClick);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
    connect(IRAM, &QCheckBox::toggled, this, &TFormGastosNL::IRAMClick);
    // The options live for the run; the main window writes them to the settings file at the end.
    for (const auto &[caja, global] : {std::pair{IRAM, &GastosNLIRAM}, {CBCUIT, &GastosNLCUITProveedor},
                                       {CBDireccion, &GastosNLDireccionProveedor}, {CBTitulos, &GastosNLTitulos},
                                       {CBSubtotales, &GastosNLSubtotales}})
        connect(caja, &QCheckBox::toggled, this, [g = global](bool marcada) { *g = marcada; });
}

TFormGastosNL::~TFormGastosNL() = default;

void TFormGastosNL::crearGrilla()
{
    // Guards against a second grid and, just as important, second connections and event filters on
    // later shows.
    if (DBGrid2)
        return;
    const QString importe = q("#,##0.00");
    DBGrid2 = new ui::DBGrid(DM1->DSGastos,
                             {{q("MARCADO"), q("Sel."), 3},
                              {q("FECHA"), q("Fecha"), 10},
                              {q("COMPROBANT"), q("Tipo"), 3},
                              {q("NUMERO"), q("Número"), 10},
                              {q("NombreProve"), q("Proveedor"), 24},
                              {q("RUBRO"), q("Rubro"), 5},
                              {q("SUBCUENTA"), q("Cuenta"), 6},
                              {q("IMPORTE"), q("Importe"), 12, importe},
                              {q("PAGADO"), q("Pagado"), 3}},
                             lugarDeGrilla_);
    // The column is hidden but stays in the grid, because the delegate is given its index.
    DBGrid2->setColumnHidden(ColumnaPagado, true);
    // setItemDelegate does not take ownership, so the grid is made the parent and deletes the
    // delegate with itself.
    DBGrid2->setItemDelegate(new DibujoDeGastos(ColumnaPagado, DBGrid2));
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    lugarDeGrilla_->layout()->addWidget(DBGrid2);
    // Mouse events of an item view arrive at its viewport, so the filter must be installed there
    // and not on the grid.
    DBGrid2->viewport()->installEventFilter(this);
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(donde)); });
    // Keeps the two description labels in step with the table as the data source reports changes.
    connect(DM1->DSGastos, &db::DataSource::dataChanged, this, [this] { mostrarGasto(); });
}

// A double click marks the voucher under the pointer. It is read from the pointer itself: the first
// click of it moves the table, and the grid, shown afresh, no longer knows the row that was pressed.
bool TFormGastosNL::eventFilter(QObject *watched, QEvent *event)
{
    if (DBGrid2 && watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // rowAt gives -1 for a point below the last row, and then nothing is marked.
        const int fila = DBGrid2->rowAt(static_cast<QMouseEvent *>(event)->position().toPoint().y());
        // Grid rows count from 0 and records from 1, so a double click on the third row (2) goes
        // to record 3. The mark is changed only if the table could be moved there.
        if (fila >= 0 && DM1->Gastos->setRecNo(fila + 1))
            DBGrid2DblClick();
        // The event is consumed even when no row was hit, so the grid does no double-click
        // handling of its own.
        return true;
    }
    return ui::FormBase::eventFilter(watched, event);
}

// Common path for the window's operations. The result tells the caller whether it may show what
// the operation produced.
bool TFormGastosNL::ejecutar(const std::function<void()> &operacion)
{
    return EjecutarOperacion(operacion);
}

void TFormGastosNL::FormShow()
{
    crearGrilla();
    const db::Table &hoja = *DM1->CtaEdificio;
    db::Table &gastos = *DM1->Gastos;
    // Building 12 and account 3 give "(Edificio = 12) and (Cuenta = 3) and not Liquidado".
    // CtaEdificio must therefore be on the wanted row before the window is shown.
    gastos.setFilter(q("(Edificio = %1) and (Cuenta = %2) and not Liquidado")
                         .arg(hoja.fieldByName(q("EDIFICIO"))->asInteger())
                         .arg(hoja.fieldByName(q("CUENTA"))->asInteger()));
    gastos.setFiltered(true);
    gastos.first();
    // Read from the current row of Edificios, not looked up by the code used in the filter, so
    // both tables have to be on the same building.
    DBTextNombre->setText(DM1->Edificios->fieldByName(q("NOMBRE"))->asString());
    // The total starts from zero on each show. Marks already stored in the table are added up only
    // when a total is asked for.
    LabelTotal->setText(TotalDeGastos(0));
    mostrarVacio();
    mostrarGasto();
}

void TFormGastosNL::FormHide()
{
    // Gastos is shared through DM1, and a filter left on would hide vouchers from its other users.
    DM1->Gastos->setFiltered(false);
    DM1->Gastos->setFilter(QString());
}

// Shows the notice and blocks sending when the filtered list has no rows. It has to be called
// again after anything that may empty the list.
void TFormGastosNL::mostrarVacio()
{
    const bool vacia = DM1->Gastos->isEmpty();
    PanelNoHay->setVisible(vacia);
    BtnEnviar->setEnabled(!vacia);
}

void TFormGastosNL::mostrarGasto()
{
    const db::Table &gastos = *DM1->Gastos;
    DBTextDesc1->setText(gastos.fieldByName(q("DESC1"))->asString());
    DBTextDesc2->setText(gastos.fieldByName(q("DESC2"))->asString());
}

void TFormGastosNL::DBGrid2DblClick()
{
    // The result is ignored because no label depends on it. LabelTotal keeps its value until
    // SpeedButton1Click recalculates it.
    ejecutar([] { AlternarMarca(*DM1); });
}

void TFormGastosNL::LabelSeleccionarClick()
{
    MarcaDeGastos marca;
    // On failure the previous total stays and no count is announced, since marca may not have been
    // filled.
    if (!ejecutar([&marca] { marca = MarcarGastos(*DM1, true); }))
        return;
    LabelTotal->setText(TotalDeGastos(marca.total));
    MensajeInformacion(MensajeDeMarcado(marca.marcados));
}

void TFormGastosNL::Label6Click()
{
    // With all marks removed the total is zero by definition, so nothing is summed again.
    if (ejecutar([] { MarcarGastos(*DM1, false); }))
        LabelTotal->setText(TotalDeGastos(0));
}

void TFormGastosNL::SpeedButton1Click()
{
    double total = 0;
    // A sum of part of the vouchers is never shown: the total is emptied and the failure told.
    if (ejecutar([&total] { total = TotalMarcado(*DM1); }))
        LabelTotal->setText(TotalDeGastos(total));
    else
        LabelTotal->clear();
}

void TFormGastosNL::Nomostrarenestalista1Click()
{
    ejecutar([] { NoMostrarGasto(*DM1); });
    // The voucher taken off may have been the last one in the list, in which case the notice
    // appears and sending is disabled.
    mostrarVacio();
}

// The supplier options depend on the IRAM box. Turning it off only greys them: their checked state
// is kept and is still passed on by BtnEnviarClick.
void TFormGastosNL::IRAMClick()
{
    CBCUIT->setEnabled(IRAM->isChecked());
    CBDireccion->setEnabled(IRAM->isChecked());
}

void TFormGastosNL::BtnEnviarClick()
{
    // The values are matched by position, so their order here must follow the order of the fields
    // in OpcionesDeEnvio.
    const OpcionesDeEnvio opciones{IRAM->isChecked(), CBCUIT->isChecked(), CBDireccion->isChecked(), CBTitulos->isChecked(),
                                   CBSubtotales->isChecked()};
    int enviados = 0;
    // A missing rubro is told once the sending is over: a box shown inside it would hold the
    // office's write lock.
    QStringList faltan;
    if (!ejecutar([&] { enviados = EnviarGastos(*DM1, opciones, [&faltan](const QString &falta) { faltan << falta; }); }))
        return;
    // Reached only after a successful sending. When it fails, the collected texts are dropped with
    // the method's locals.
    for (const QString &falta : std::as_const(faltan))
        MensajeError(falta);
    MensajeInformacion(MensajeDeEnvio(enviados));
    // When nothing was sent the window stays open, so the user can mark vouchers and try again.
    if (enviados == 0)
        return;
    // The sheet window may not have been created, so the pointer is tested. When it is there, its
    // calculation runs before this window closes.
    if (FormPlanilla)
        FormPlanilla->BtnCalculatorClick();
    accept();
}
