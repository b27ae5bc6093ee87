/*
 * Drives the caretakers' window over the shared table DM1->Encargados, whose current row and state
 * decide what is shown and which buttons work. Mostrar copies the row into the editors, AlTeclear
 * opens an edit at the first keystroke, Escribir copies the editors back and Grabar posts them.
 * Moving, adding, changing page and changing the code go through Grabar first and stop if it
 * fails. The pay slip page works on DM1->Sueldos and DM1->SueldosD, filtered to the caretaker.
 * FormShow binds the list and fills the building and task lists before the first Mostrar, which
 * searches them.
 */
#include "quor/registers/encargados/TFormEncargados.h"

#include "common/GrabacionIncierta.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RowCommands.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/MostrarGrilla.h"
#include "quor/registers/encargados/ReglasEncargados.h"
#include "quor/registers/encargados/ReporteEncargados.h"
#include "quor/registers/encargados/TFormTareas.h"
#include "quor/registers/sueldos/ColumnasDeLineas.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/registers/sueldos/ReporteRemuneraciones.h"
#include "quor/registers/sueldos/TFormABMConceptos.h"
#include "quor/registers/sueldos/TFormSueldos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormEncargados *FormEncargados = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A field of the current caretaker. It follows the table's cursor, so a value needed after a move
// or a refresh has to be copied beforehand.
db::Field *F(const char *campo) { return DM1->Encargados->fieldByName(q(campo)); }

// The personnel file number: a whole number that a caretaker may lack (the box left blank).
ui::WholeNumberEdit *CampoDeLegajo(QWidget *padre)
{
    auto *edit = new ui::WholeNumberEdit(padre);
    edit->setRange(-1, 2147483647);
    // The special text is shown at the minimum, so -1 looks blank and stands for "no file number";
    // 0 remains a number that can be typed. It is a space because Qt takes an empty special text
    // as having none. Mostrar and Escribir translate between -1 and null.
    edit->setSpecialValueText(q(" "));
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setAlignment(Qt::AlignLeft);
    return edit;
}

// True for a changed row and for a new one alike: both hold values that have not been posted.
bool Editando(db::Table *t)
{
    return t->state() == db::Table::State::Edit || t->state() == db::Table::State::Insert;
}

QLabel *Cifra(QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

// The initializers create the widgets because the Pagina methods called from the body place them
// in layouts. AbrirEnlace starts out as a call to EjecutarArchivo and, being a member that holds a
// function, can be given another one.
TFormEncargados::TFormEncargados(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      AbrirEnlace([](const QString &enlace) { EjecutarArchivo(enlace); }),
      PageControl1(new QTabWidget(this)),
      LabelCodigo(new QLabel(this)),
      LabelBruto(Cifra(this)),
      PanelSinCategoria(new QLabel(q("El consorcio no tiene asiganada su categoría."), this)),
      EditNombre(CampoDeTexto(this, 30)),
      EditDireccion(CampoDeTexto(this, 50)),
      EditCPostal(CampoDeTexto(this, 8)),
      EditLocalidad(CampoDeTexto(this, 50)),
      EditTelefono(CampoDeTexto(this, 50)),
      EditProvincia(CampoDeTexto(this, 50)),
      EditMail(CampoDeTexto(this, 50)),
      EditHorario(CampoDeTexto(this, 100)),
      EditLegajo(CampoDeLegajo(this)),
      EditAlta(CampoDeTexto(this, 10)),
      EditBaja(CampoDeTexto(this, 10)),
      EditCUIL(CampoDeTexto(this, 15)),
      CBEdificio(new QComboBox(this)),
      CBCaracter(new QComboBox(this)),
      CBTarea(new QComboBox(this)),
      MemoNotas(new QPlainTextEdit(this)),
      BtnAgregar(new QPushButton(q("Agregar"), this)),
      BtnEditar(new QPushButton(q("Editar"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this)),
      BtnBorrar(new QPushButton(q("Borrar"), this)),
      SpeedButton1(new QPushButton(q("Refrescar"), this)),
      SpeedButton2(new QPushButton(q("@"), this)),
      SpeedButton4(new QPushButton(q("Imprimir"), this)),
      SpeedButton5(new QPushButton(q("Ver listado de tareas"), this)),
      GrillaLineas(new ui::DBGrid(this)),
      GrillaListado(new ui::DBGrid(this)),
      LabelPeriodo(new QLabel(this)),
      LabelNro(new QLabel(this)),
      LabelConRet(Cifra(this)),
      LabelExentas(Cifra(this)),
      LabelDescuentos(Cifra(this)),
      LabelNeto(Cifra(this)),
      LabelCantidad(new QLabel(this)),
      PanelSinRecibos(new QLabel(q("No hay recibos cargados de este encargado"), this)),
      btnNuevoRecibo(new QPushButton(q("Nuevo recibo"), this)),
      btnGestionarRecibos(new QPushButton(q("Gestionar recibos"), this)),
      btnAgregarConcepto(new QPushButton(q("Agregar"), this)),
      btnModificarConcepto(new QPushButton(q("Modificar"), this)),
      btnBorrarConcepto(new QPushButton(q("Borrar"), this)),
      btnCalc(new QPushButton(q("Calcular"), this)),
      btnImprimirSueldo(new QPushButton(q("Imprimir"), this))
{
    setObjectName(q("FormEncargados"));
    setWindowTitle(q("Encargados"));
    resize(1000, 640);
    // Watches over a new pay slip whose commit got no clear answer. The texts are for the three
    // moments: still unknown, found stored (%1 takes its number) and found missing.
    // btnNuevoReciboClick consults it before making another slip and notes the doubtful one in it.
    reciboPendiente_ = new GrabacionPendiente(
        {q("Todavía no se sabe si el recibo de sueldo nuevo quedó guardado; se verificará en cuanto el servidor responda."),
         q("El recibo de sueldo nuevo sí quedó guardado (recibo %1)."),
         q("El recibo de sueldo nuevo no quedó guardado; puede repetirlo.")},
        this);
    BtnAgregar->setObjectName(q("BtnAgregar"));
    BtnEditar->setObjectName(q("BtnEditar"));
    BtnAceptar->setObjectName(q("BtnAceptar"));
    BtnCancelar->setObjectName(q("BtnCancelar"));
    SpeedButton2->setToolTip(q("Enviar e-mail"));
    btnNuevoRecibo->setToolTip(q("Crear un recibo"));
    btnCalc->setToolTip(q("F2"));
    btnCalc->setShortcut(QKeySequence(Qt::Key_F2));
    CBCaracter->addItems({q("P"), q("T"), q("S")});
    PanelSinCategoria->setStyleSheet(q("background: red; color: white; font-weight: bold"));

    // The order of these calls fixes the page numbers that the page constants such as
    // RecibosDeSueldos and Listado are compared with; a page put in between shifts those after it.
    PageControl1->addTab(PaginaDatos(), q("Datos Principales"));
    PageControl1->addTab(PaginaOtros(), q("Otros datos"));
    PageControl1->addTab(PaginaRecibos(), q("Recibos de Sueldos"));
    PageControl1->addTab(GrillaListado, q("Listado"));
    PageControl1->addTab(MemoNotas, q("Notas"));
    const QString importe = q("#,##0.00");
    GrillaListado->setColumns({{q("CODIGO"), q("Código"), 0, q("#0")},
                               {q("EdificioName"), q("Edificio")},
                               {q("NOMBRE"), q("Nombre")},
                               {q("CUIL"), q("CUIL")},
                               {q("CARACTER"), q("Carácter")},
                               {q("BRUTO"), q("Bruto"), 0, importe},
                               {q("NETO"), q("Neto"), 0, importe},
                               {q("DIRECCION"), q("Dirección")},
                               {q("CPOSTAL"), q("C.P.")},
                               {q("LOCALIDAD"), q("Localidad")},
                               {q("PROVINCIA"), q("Provincia")},
                               {q("TELEFONO"), q("Teléfono")},
                               {q("MAIL"), q("Mail")},
                               {q("ALTA"), q("Alta")},
                               {q("BAJA"), q("Baja")}});

    auto *titulo = new QLabel(this);
    titulo->setObjectName(q("LabelTitulo"));
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    auto *navegador = new QHBoxLayout;
    // The numbers are the argument of Mover: -2 first, -1 previous, 1 next, 2 last and 0 to reread
    // the table.
    const std::pair<const char *, int> movimientos[] = {{"|<", -2}, {"<", -1}, {">", 1}, {">|", 2}, {"⟳", 0}};
    for (const auto &[texto, hacia] : movimientos) {
        auto *boton = new QPushButton(q(texto), this);
        boton->setMaximumWidth(36);
        // The value is copied into h because a structured binding cannot be captured by its own
        // name before C++20.
        connect(boton, &QPushButton::clicked, this, [this, h = hacia] { Mover(h); });
        navegador->addWidget(boton);
    }
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    auto *botones = FilaDeBotones({BtnAgregar, BtnEditar, BtnAceptar, BtnCancelar, BtnBorrar, SpeedButton4, SpeedButton5},
                                  {cerrar});
    // The left group passes seven buttons, places 0 to 6, so place 7 puts the arrows right after
    // them and ahead of Cerrar. A button added to that group calls for a higher number here.
    botones->insertLayout(7, navegador);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(PageControl1, 1);
    columna->addLayout(botones);

    // Connected after the pages are in: adding the first one already changes the current page, and
    // PageControl1Change would then run on a window half built.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormEncargados::PageControl1Change);
    connect(GrillaListado, &ui::DBGrid::rowEntered, this, [this] { Mostrar(); });
    // The list's tab is not always the one shown: these act on the caretaker it stands on. The
    // task list is not one of them: a new office adds its first tasks there before any caretaker.
    for (QPushButton *boton : {BtnEditar, BtnBorrar, SpeedButton4})
        rowCommands().add(boton, GrillaListado);
    // textEdited is emitted for typing but not for setText, so Mostrar can fill the boxes without
    // putting the table in edit. The same goes for activated on the combos, which setCurrentIndex
    // does not emit.
    for (QLineEdit *edit : {EditNombre, EditDireccion, EditCPostal, EditLocalidad, EditTelefono, EditProvincia, EditMail,
                            EditHorario, EditAlta, EditBaja, EditCUIL})
        connect(edit, &QLineEdit::textEdited, this, &TFormEncargados::AlTeclear);
    connect(EditLegajo, &ui::WholeNumberEdit::textEdited, this, &TFormEncargados::AlTeclear);
    for (QComboBox *combo : {CBEdificio, CBCaracter, CBTarea})
        connect(combo, &QComboBox::activated, this, &TFormEncargados::AlTeclear);
    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormEncargados::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormEncargados::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormEncargados::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormEncargados::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormEncargados::BtnBorrarClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormEncargados::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormEncargados::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormEncargados::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFormEncargados::SpeedButton5Click);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
    ui::declareCommand(btnNuevoRecibo, ui::Command::AddsRow);
    connect(btnNuevoRecibo, &QPushButton::clicked, this, &TFormEncargados::btnNuevoReciboClick);
    connect(btnGestionarRecibos, &QPushButton::clicked, this, &TFormEncargados::btnGestionarRecibosClick);
    ui::declareCommand(btnAgregarConcepto, ui::Command::AddsRow);
    connect(btnAgregarConcepto, &QPushButton::clicked, this, &TFormEncargados::btnAgregarConceptoClick);
    connect(btnModificarConcepto, &QPushButton::clicked, this, &TFormEncargados::btnModificarConceptoClick);
    connect(btnBorrarConcepto, &QPushButton::clicked, this, &TFormEncargados::btnBorrarConceptoClick);
    connect(btnCalc, &QPushButton::clicked, this, &TFormEncargados::btnCalcClick);
    connect(btnImprimirSueldo, &QPushButton::clicked, this, &TFormEncargados::btnImprimirSueldoClick);
}

TFormEncargados::~TFormEncargados() = default;

QWidget *TFormEncargados::PaginaDatos()
{
    auto *pagina = new QWidget(this);
    // The code has no editor of its own; it is changed from this menu, opened with a right click
    // on the label. The custom policy is what makes Qt emit the signal, whose point is relative to
    // the label and so is mapped to the screen.
    auto *menu = new QMenu(this);
    menu->addAction(q("&Modificar código"), this, &TFormEncargados::ModificarCodigoClick);
    LabelCodigo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LabelCodigo, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->popup(LabelCodigo->mapToGlobal(p)); });
    auto *mail = new QHBoxLayout;
    mail->addWidget(EditMail, 1);
    mail->addWidget(SpeedButton2);
    auto *campos = new QFormLayout(pagina);
    campos->addRow(q("Código:"), LabelCodigo);
    campos->addRow(q("Nombre:"), EditNombre);
    campos->addRow(q("Dirección:"), EditDireccion);
    campos->addRow(q("Código postal:"), EditCPostal);
    campos->addRow(q("Localidad:"), EditLocalidad);
    campos->addRow(q("Teléfono:"), EditTelefono);
    campos->addRow(q("Provincia:"), EditProvincia);
    campos->addRow(q("E-mail:"), mail);
    campos->addRow(q("Edificio:"), CBEdificio);
    campos->addRow(q("Horario:"), EditHorario);
    campos->addRow(q("Carácter:"), CBCaracter);
    campos->addRow(QString(), new QLabel(q("P: Permanente  T: Temporario  S: Suplente"), pagina));
    campos->addRow(q("Legajo:"), EditLegajo);
    return pagina;
}

QWidget *TFormEncargados::PaginaOtros()
{
    auto *pagina = new QWidget(this);
    auto *tarea = new QHBoxLayout;
    tarea->addWidget(CBTarea, 1);
    tarea->addWidget(SpeedButton1);
    auto *campos = new QFormLayout(pagina);
    campos->addRow(q("Fecha de alta:"), EditAlta);
    campos->addRow(q("Fecha de baja:"), EditBaja);
    campos->addRow(q("Sueldo Básico:"), LabelBruto);
    campos->addRow(q("CUIL:"), EditCUIL);
    campos->addRow(q("Tarea:"), tarea);
    campos->addRow(PanelSinCategoria);
    EditAlta->setPlaceholderText(q("dd/mm/aaaa"));
    EditBaja->setPlaceholderText(q("dd/mm/aaaa"));
    return pagina;
}

QWidget *TFormEncargados::PaginaRecibos()
{
    auto *pagina = new QWidget(this);
    GrillaLineas->setColumns(ColumnasDeLineas());
    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(q("Recibo del período:"), pagina));
    cabecera->addWidget(LabelPeriodo, 1);
    cabecera->addWidget(new QLabel(q("Nro.:"), pagina));
    cabecera->addWidget(LabelNro);
    auto *totales = new QGridLayout;
    const std::pair<const char *, QLabel *> cifras[] = {{"Rem.Suj.a ret.:", LabelConRet}, {"Rem.Exentas:", LabelExentas},
                                                        {"Descuentos:", LabelDescuentos}, {"Sueldo NETO:", LabelNeto}};
    // A caption and its amount take two columns of row 0: the first pair lands in 0 and 1, the net
    // pay in 6 and 7.
    int c = 0;
    for (const auto &[texto, etiqueta] : cifras) {
        totales->addWidget(new QLabel(q(texto), pagina), 0, c++);
        totales->addWidget(etiqueta, 0, c++);
    }
    auto *botones = FilaDeBotones({btnNuevoRecibo, btnGestionarRecibos, btnAgregarConcepto, btnModificarConcepto,
                                   btnBorrarConcepto, btnCalc, btnImprimirSueldo});
    botones->addWidget(LabelCantidad);
    auto *columna = new QVBoxLayout(pagina);
    columna->addWidget(new QLabel(q("Detalle de sueldo y cargas sociales a incluir en planilla de gastos:"), pagina));
    columna->addWidget(PanelSinRecibos);
    columna->addLayout(cabecera);
    columna->addWidget(GrillaLineas, 1);
    columna->addLayout(totales);
    columna->addLayout(botones);
    PanelSinRecibos->setAlignment(Qt::AlignCenter);
    PanelSinRecibos->setStyleSheet(q("font-weight: bold"));
    return pagina;
}

void TFormEncargados::FormShow()
{
    PageControl1->setCurrentIndex(DatosPrincipales);
    // Without an open Sueldos table the pay slip page cannot be entered, which keeps its buttons
    // out of reach.
    PageControl1->setTabEnabled(RecibosDeSueldos, DM1->Sueldos->isOpen());
    DM1->Encargados->refresh();
    // A caretaker whose outcome was not known stands once the server tells it was stored: the
    // commands follow the table's state, whoever changed it.
    disconnect(alCambiarEstado_);
    alCambiarEstado_ = connect(DM1->Encargados, &db::Table::stateChanged, this, &TFormEncargados::Botones);
    // The list is bound from the start: the commands on its caretaker follow its rows.
    MostrarGrilla(GrillaListado, DM1->Encargados);
    // Goes before Mostrar, which finds the caretaker's building and task by their position in the
    // lists filled here.
    LlenarListas();
    Mostrar();
}

// Fills the two combos along with edificios_ and tareas_, the lists of codes that run parallel to
// them: the entry at position i of a combo has its code at position i of the list. Mostrar and
// Escribir depend on that match, so a combo and its list have to change together.
void TFormEncargados::LlenarListas()
{
    CBEdificio->clear();
    // The list shows the caretaker's building: one read later is chosen if it is his.
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool) {
        // The codes are taken afresh when more buildings arrive, to match the combo again. A
        // building already chosen is left alone; with none chosen, the caretaker's own is looked
        // up, and indexOf's -1 keeps the combo blank if it is still not there.
        edificios_ = ListaEdificios;
        if (CBEdificio->currentIndex() < 0)
            CBEdificio->setCurrentIndex(int(edificios_.indexOf(F("EDIFICIO")->asString())));
    }, false);
    edificios_ = ListaEdificios;
    LlenarConCodigos(
        *CBTarea, *DM1->Tareas->database(),
        [this] {
            // Both are emptied before the walk, since this function may be run again to refill
            // them; leftovers in one would shift its positions against the other.
            CBTarea->clear();
            tareas_.clear();
            const bool leidas = RecorrerFilasOAvisar(*DM1->Tareas, q("la lista de tareas"), [this](db::Table &t) {
                CBTarea->addItem(t.fieldByName(q("DESCRIPCION"))->asString());
                tareas_ << t.fieldByName(q("CODIGO"))->asString();
            });
            // The caretaker's own task, unless one is being typed (then the one chosen is kept).
            if (DM1->Encargados->state() == db::Table::State::Browse)
                CBTarea->setCurrentIndex(int(tareas_.indexOf(F("TAREA")->asString())));
            return leidas;
        },
        [this](int i) { return QVariant(tareas_.value(i)); });
}

int TFormEncargados::Codigo() const
{
    return int(DM1->Encargados->fieldByName(q("CODIGO"))->asInteger());
}

// Shows the current caretaker in the editors, overwriting whatever they hold. Text that Escribir
// has not yet carried to the fields is lost, so callers store or cancel a pending edit before they
// come here.
void TFormEncargados::Mostrar()
{
    db::Table *e = DM1->Encargados;
    const bool insertando = e->state() == db::Table::State::Insert;
    LabelCodigo->setText(F("CODIGO")->asString());
    const std::pair<QLineEdit *, const char *> textos[] = {
        {EditNombre, "NOMBRE"}, {EditDireccion, "DIRECCION"}, {EditCPostal, "CPOSTAL"}, {EditLocalidad, "LOCALIDAD"},
        {EditTelefono, "TELEFONO"}, {EditProvincia, "PROVINCIA"}, {EditMail, "MAIL"}, {EditHorario, "HORARIO"},
        {EditAlta, "ALTA"}, {EditBaja, "BAJA"}, {EditCUIL, "CUIL"}};
    for (const auto &[edit, campo] : textos)
        edit->setText(F(campo)->asString());
    // A missing file number becomes the minimum, which the box displays as blank.
    EditLegajo->setValue(F("LEGAJO")->isNull() ? EditLegajo->minimum() : int(F("LEGAJO")->asInteger()));
    // A code that is null or not in the list gives position -1, which leaves the combo with
    // nothing chosen. Escribir would then store null.
    CBEdificio->setCurrentIndex(int(edificios_.indexOf(F("EDIFICIO")->asString())));
    CBTarea->setCurrentIndex(int(tareas_.indexOf(F("TAREA")->asString())));
    CBCaracter->setCurrentIndex(CBCaracter->findText(F("CARACTER")->asString()));
    MemoNotas->setPlainText(F("NOTAS")->asString());
    LabelBruto->setText(F("BRUTO")->isNull() ? QString() : QString::number(F("BRUTO")->asFloat(), 'f', 2));
    // The title label is a local of the constructor and is found here by its object name. A new
    // row or an empty table gets the bare "Datos de", as there is no stored name to show.
    if (auto *titulo = findChild<QLabel *>(q("LabelTitulo")))
        titulo->setText(insertando || e->isEmpty()
                            ? q("Datos de")
                            : q("Datos de ") + F("NOMBRE")->asString() + q(" - ") + F("TareaDescripcion")->asString());
    MostrarCategoria();
    // On the other pages the pay slips keep the filter they had, possibly another caretaker's.
    // PageControl1Change calls Mostrar on entering the pay slip page, and that brings them up to
    // date.
    if (PageControl1->currentIndex() == RecibosDeSueldos) {
        FiltrarSueldos(*DM1, Codigo());
        MostrarRecibo();
    }
    Botones();
}

void TFormEncargados::MostrarCategoria()
{
    const QVariant categoria =
        DM1->EdificiosLookup->lookup(q("COD"), {F("EDIFICIO")->value()}, q("CATEGORIA"));
    // Categories count from 1. A caretaker without a building, a building not found and a category
    // left null all turn into 0 here and show the warning.
    PanelSinCategoria->setVisible(categoria.toInt() < 1);
}

// Also runs on its own whenever the table reports a change of state. Aceptar and Cancelar need an
// edit or an insert; Editar is turned off for an edit alone, and during an insert its click
// returns without doing anything.
void TFormEncargados::Botones()
{
    const bool editando = Editando(DM1->Encargados);
    BtnAceptar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnEditar->setEnabled(DM1->Encargados->state() != db::Table::State::Edit);
}

// Opens an edit at the first change made by the user; later ones return at once because the table
// is then in edit. If the table refuses, the stored values are put back in the editors, so nothing
// typed remains that could not be saved.
void TFormEncargados::AlTeclear()
{
    db::Table *e = DM1->Encargados;
    if (Editando(e) || e->isEmpty())
        return;
    if (!e->edit()) {
        MensajeError(e->lastError().message);
        Mostrar();
        return;
    }
    Botones();
}

// Shows the slip that is current in Sueldos together with its lines, and enables the buttons to
// match. It does not filter: FiltrarSueldos must have been called for the caretaker beforehand.
void TFormEncargados::MostrarRecibo()
{
    db::Table *s = DM1->Sueldos;
    const bool hay = s->isOpen() && !s->isEmpty();
    // A slip can be made or calculated just for a caretaker with both a task and a building.
    const bool listo = !F("TAREA")->isNull() && !F("EDIFICIO")->isNull();
    btnNuevoRecibo->setEnabled(listo);
    btnCalc->setEnabled(listo && hay);
    for (QPushButton *b : {btnAgregarConcepto, btnModificarConcepto, btnBorrarConcepto, btnImprimirSueldo, btnGestionarRecibos})
        b->setEnabled(hay);
    PanelSinRecibos->setVisible(!hay);
    LabelPeriodo->setText(hay ? s->fieldByName(q("PERIODO"))->asString() : QString());
    LabelNro->setText(hay ? s->fieldByName(q("RECIBO_NRO"))->asString() : QString());
    const std::pair<QLabel *, const char *> totales[] = {{LabelConRet, "TOTAL_CON_RET"}, {LabelExentas, "TOTAL_EXENTAS"},
                                                         {LabelDescuentos, "TOTAL_DESCUENTOS"}, {LabelNeto, "TOTAL_NETO"}};
    for (const auto &[etiqueta, campo] : totales)
        etiqueta->setText(hay ? FormatearImporte(s->fieldByName(q(campo))->asFloat()) : QString());
    MostrarGrilla(GrillaLineas, DM1->SueldosD);
    // -1 stands for "no slip" and blanks the label, while a slip without lines counts 0 and does
    // get its text.
    const int conceptos = hay ? DM1->SueldosD->recordCount() : -1;
    LabelCantidad->setText(conceptos < 0 ? QString() : TextoCantidadConceptos(conceptos));
}

// Carries the editors over to the fields of the open edit, without posting. False means that a
// date was refused, after telling the user and moving the focus to it.
bool TFormEncargados::Escribir()
{
    // Both dates are checked before the first setValue, so a bad one leaves the record's fields as
    // they were. "31/02/2024" is refused as no real day; an empty box passes and is stored as null
    // below.
    QDate fechas[2];
    QLineEdit *editores[] = {EditAlta, EditBaja};
    for (int i = 0; i < 2; ++i) {
        const QString texto = editores[i]->text().trimmed();
        fechas[i] = QDate::fromString(texto, q("dd/MM/yyyy"));
        if (!texto.isEmpty() && !fechas[i].isValid()) {
            MensajeError(q("\"") + texto + q("\" no es una fecha válida."));
            editores[i]->setFocus();
            return false;
        }
    }
    const std::pair<QLineEdit *, const char *> textos[] = {
        {EditNombre, "NOMBRE"}, {EditDireccion, "DIRECCION"}, {EditCPostal, "CPOSTAL"}, {EditLocalidad, "LOCALIDAD"},
        {EditTelefono, "TELEFONO"}, {EditProvincia, "PROVINCIA"}, {EditMail, "MAIL"}, {EditHorario, "HORARIO"},
        {EditCUIL, "CUIL"}};
    for (const auto &[edit, campo] : textos)
        F(campo)->setValue(edit->text());
    // The minimum, -1, stands for a blank box and is stored as null; 0 is above it and is stored
    // as 0.
    F("LEGAJO")->setValue(EditLegajo->value() > EditLegajo->minimum() ? QVariant(EditLegajo->value()) : QVariant());
    F("ALTA")->setValue(fechas[0].isValid() ? QVariant(fechas[0]) : QVariant());
    F("BAJA")->setValue(fechas[1].isValid() ? QVariant(fechas[1]) : QVariant());
    // The combo's position is turned back into the building's code through edificios_; with
    // nothing chosen the field becomes null. The task goes the same way through tareas_.
    F("EDIFICIO")->setValue(CBEdificio->currentIndex() >= 0 ? QVariant(edificios_.at(CBEdificio->currentIndex()).toInt())
                                                             : QVariant());
    F("TAREA")->setValue(CBTarea->currentIndex() >= 0 ? QVariant(tareas_.at(CBTarea->currentIndex()).toInt()) : QVariant());
    F("CARACTER")->setValue(CBCaracter->currentText());
    F("NOTAS")->setValue(MemoNotas->toPlainText());
    return true;
}

// Stores the pending edit or insert, if there is one. True also covers "nothing to store", so
// callers read it as leave to go on; false means the user has been told and the action should
// stop. With conBruto the gross pay is worked out again, otherwise BRUTO stays as it is.
bool TFormEncargados::Grabar(bool conBruto)
{
    db::Table *e = DM1->Encargados;
    if (!Editando(e))
        return true;
    if (!Escribir())
        return false;
    // Posting the caretaker and posting its gross pay are two writes. One transaction holds them,
    // so a failure of the second does not leave new data beside the old pay.
    const db::Error error = db::Transaction::run(*DM1->Database1, [&](db::Error &falla) {
        bool hecho = e->post();
        // The gross pay is the one of the task and building just stored.
        if (hecho && conBruto) {
            // Read after the first post and copied to a local before the second edit opens. Taken
            // earlier, it would belong to the previous task or building.
            const double bruto = F("SueldoBruto")->asFloat();
            hecho = e->edit() && F("BRUTO")->setValue(bruto) && e->post();
        }
        if (!hecho)
            falla = e->lastError();
        return hecho;
    });
    if (!error.isError())
        return true;
    MensajeError(QueSeSabeDeLaGrabacion(*e, q("el encargado"), q("No se pudo grabar el encargado:")) + q("\r") + error.message);
    // An edit with no changes in it has nothing to mend and is closed. One with changes stays
    // open, along with what was typed, for another try or for Cancelar.
    if (e->state() == db::Table::State::Edit && !e->isModified())
        e->cancel();
    return false;
}

void TFormEncargados::BtnAgregarClick()
{
    // A record still being edited is stored first; if it is refused, no row is added and the user
    // stays on it.
    if (!Grabar(false))
        return;
    if (!DM1->Encargados->append()) {
        MensajeError(DM1->Encargados->lastError().message);
        return;
    }
    PageControl1->setCurrentIndex(DatosPrincipales);
    Mostrar();
    CBEdificio->setFocus();
}

void TFormEncargados::BtnEditarClick()
{
    if (DM1->Encargados->isEmpty() || Editando(DM1->Encargados))
        return;
    if (!DM1->Encargados->edit())
        MensajeError(DM1->Encargados->lastError().message);
    Botones();
}

// When the table is not in edit yet, one is opened here, because Grabar would otherwise return
// without writing. The gross pay is recalculated along with the record. After a failure the
// editors are not refilled, so the typed text survives.
void TFormEncargados::BtnAceptarClick()
{
    db::Table *e = DM1->Encargados;
    if (!Editando(e) && !e->isEmpty() && !e->edit())
        return;
    if (Grabar(true)) {
        MostrarGrilla(GrillaListado, DM1->Encargados);
        Mostrar();
    }
}

void TFormEncargados::BtnCancelarClick()
{
    DM1->Encargados->cancel();
    // The editors are not bound to the table: cancel() restores the fields, and this call puts
    // them back on screen.
    Mostrar();
}

void TFormEncargados::BtnBorrarClick()
{
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar este encargado?")) != int(ui::Answer::Yes))
        return;
    db::Table *e = DM1->Encargados;
    if (!e->isEmpty() && !e->deleteRecord())
        MensajeError(q("No se pudo borrar el encargado:\r") + e->lastError().message);
    // Runs after a refusal too, so the list and the editors show the row that the table really
    // stands on.
    MostrarGrilla(GrillaListado, DM1->Encargados);
    Mostrar();
}

// Recalculates the gross pay with the task amounts as they are now, rereading the lookup table
// first. The edit is opened even if nothing was typed, since Grabar does nothing on a table that
// is just browsing.
void TFormEncargados::SpeedButton1Click()
{
    db::Table *e = DM1->Encargados;
    if (e->isEmpty())
        return;
    DM1->TareasLookup->refresh();
    if (!Editando(e) && !e->edit()) {
        MensajeError(e->lastError().message);
        return;
    }
    if (Grabar(true))
        Mostrar();
}

void TFormEncargados::SpeedButton2Click()
{
    // Taken from the box and not from the field, so an address just typed can be used before it is
    // stored.
    const QString mail = EditMail->text().trimmed();
    if (mail.isEmpty())
        return;
    const QString enlace = EnlaceMail({mail});
    if (enlace.isEmpty())
        MensajeError(q("El mail no es válido."));
    else
        AbrirEnlace(enlace);
}

void TFormEncargados::SpeedButton4Click()
{
    ImprimirEncargados(*DM1, this);
}

// The tasks may have changed in that dialog, so the caretakers are reread, the lists refilled and
// the window shown again. Mostrar comes last because it looks up the task's position in the new
// list.
void TFormEncargados::SpeedButton5Click()
{
    TFormTareas tareas(this);
    tareas.exec();
    DM1->Encargados->refresh();
    LlenarListas();
    Mostrar();
}

void TFormEncargados::ModificarCodigoClick()
{
    // A pending edit is stored beforehand because CambiarCodigoEncargado opens and posts its own
    // edit on the same row. An unfinished new caretaker thus has to be accepted before its code
    // can change.
    if (DM1->Encargados->isEmpty() || !Grabar(false))
        return;
    // A code refused keeps the box with it, to be mended or cancelled.
    const std::optional<QString> respuesta =
        ui::InputBox::ask(q("Cambiar código de encargado"), q("Nuevo Código"), F("CODIGO")->asString(),
                          [](const QString &texto) { return RechazoDeCodigoEncargado(*DM1, texto); });
    if (!respuesta)
        return;
    try {
        // Told again should another workstation have taken the code meanwhile.
        MensajeError(TextoDeCambioDeCodigo(CambiarCodigoEncargado(*DM1, *respuesta)));
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
    MostrarGrilla(GrillaListado, DM1->Encargados);
    Mostrar();
}

// If the pending edit cannot be stored the cursor stays put, so the user is not taken away from a
// record with unsaved text. Any number other than the four moves rereads the table in place.
void TFormEncargados::Mover(int hacia)
{
    if (!Grabar(false))
        return;
    db::Table *e = DM1->Encargados;
    switch (hacia) {
    case -2: e->first(); break;
    case -1: e->prior(); break;
    case 1: e->next(); break;
    case 2: e->last(); break;
    default: e->refresh(); break;
    }
    Mostrar();
}

void TFormEncargados::PageControl1Change(int pagina)
{
    if (!Grabar(false)) {
        // The signal comes when the page has already changed, so it is set back here to the main
        // data. Unblocked, that change would call this method again and repeat the failed store
        // with its message.
        const QSignalBlocker bloqueo(PageControl1);
        PageControl1->setCurrentIndex(DatosPrincipales);
        return;
    }
    // This page rereads the caretakers on entry, so the pay shown is the stored one and not the
    // one last displayed.
    if (pagina == OtrosDatos) {
        DM1->Encargados->refresh();
        Mostrar();
    } else if (pagina == Listado)
        MostrarGrilla(GrillaListado, DM1->Encargados);
    else if (pagina == RecibosDeSueldos) {
        // The pay slip page is already the current one, so this call also filters the slips and
        // shows them.
        Mostrar();
        // A slip needs a building and a task. Whoever lacks one is sent to the page that has its
        // combo: the building on the main data, the task on the other data. Changing the page runs
        // this method again, which by then has no edit to store; the focus is set after that.
        if (F("EDIFICIO")->isNull()) {
            MensajeAdvertencia(q("Debe asignar un edificio a este encargado."));
            PageControl1->setCurrentIndex(DatosPrincipales);
            CBEdificio->setFocus();
        } else if (F("TAREA")->isNull()) {
            MensajeAdvertencia(q("Debe asignar una tarea a este encargado."));
            PageControl1->setCurrentIndex(OtrosDatos);
            CBTarea->setFocus();
        }
    }
}

void TFormEncargados::btnNuevoReciboClick()
{
    // A pay slip whose outcome is not known yet may be stored: made again, it would be there twice.
    if (!btnNuevoRecibo->isEnabled() || reciboPendiente_->rehusar())
        return;
    // Makes sure that the slips in DM1 are those of the caretaker on screen before a number is
    // sought and a slip is created.
    FiltrarSueldos(*DM1, Codigo());
    int numero = 0;
    if (const std::optional<int> siguiente = NumeroReciboSiguiente(*DM1))
        numero = *siguiente;
    else {
        // With no next number to be had, the user gives one, starting from a proposed 1. The box
        // hands each answer to RechazoDeNumeroDeRecibo and gives nothing back when it is
        // cancelled.
        const std::optional<QString> respuesta =
            ui::InputBox::ask(q("Ingrese el número de recibo de sueldo"), q("Nº:"), q("1"),
                              [](const QString &texto) { return RechazoDeNumeroDeRecibo(*DM1, texto); });
        if (!respuesta)
            return;
        numero = respuesta->trimmed().toInt();
    }
    // Read once, so that the proposed period and the date given to CrearRecibo come from the same
    // day even around midnight.
    const QDate hoy = QDate::currentDate();
    const std::optional<QString> periodo = ui::InputBox::ask(q("Nuevo recibo de sueldo"), q("Mes y año:"), PeriodoPropuesto(hoy));
    // Cancelling or leaving the period blank ends here, before anything is written.
    if (!periodo || periodo->isEmpty())
        return;
    try {
        CrearRecibo(*DM1, numero, *periodo, hoy);
    } catch (const ErrorRegistro &e) {
        // A commit whose answer was lost may have stored it: the server is asked once it answers,
        // and the caretaker's pay slips are shown afresh then.
        reciboPendiente_->anotar(*DM1->Database1, numero, [this, encargado = Codigo()](bool guardado) {
            if (!guardado)
                return;
            FiltrarSueldos(*DM1, encargado);
            MostrarRecibo();
        });
        MensajeError(e.mensaje());
    }
    MostrarRecibo();
}

void TFormEncargados::btnGestionarRecibosClick()
{
    FormSueldos->exec();
    // Sueldos is shared with that window, so whatever rows it was left on, the filter goes back to
    // this caretaker.
    FiltrarSueldos(*DM1, Codigo());
    MostrarRecibo();
}

// Runs the concept dialog for a new line or for the current one, and returns whether it was
// accepted. The write happens inside the accept action, while the dialog is still open.
bool TFormEncargados::EditarLinea(bool nueva)
{
    // One shared dialog serves both uses, so the gross pay and the accept action are set again on
    // each call; the action depends on nueva.
    TFormABMConceptos *d = FormABMConceptos;
    d->Bruto = F("BRUTO")->asFloat();
    if (!nueva) {
        db::Table *l = DM1->SueldosD;
        const auto cifra = [l](const char *campo) { return l->fieldByName(q(campo))->asFloat(); };
        // Takes the first of the three amount columns that is not 0, in this order. A line with 0
        // in REM_CON_RET and 1500 in REM_EXENTAS gives 1500; one with 0 in both gives its
        // DESCUENTOS, even if that is 0 as well.
        const double importe = cifra("REM_CON_RET") != 0 ? cifra("REM_CON_RET")
                               : cifra("REM_EXENTAS") != 0 ? cifra("REM_EXENTAS") : cifra("DESCUENTOS");
        d->PonerLinea(int(l->fieldByName(q("CODIGO"))->asInteger()), cifra("UNIDADES"), importe);
    }
    // A line refused or not stored keeps the dialog with what was typed.
    d->acceptGate().setAction([d, nueva] {
        try {
            if (nueva)
                AgregarLineaRecibo(*DM1, d->Elegida());
            else
                ModificarLineaRecibo(*DM1, d->Elegida());
            // An empty refusal lets the dialog close; one with a message keeps it open.
            return ui::Refusal{};
        } catch (const ErrorRegistro &e) {
            return ui::Refusal{e.mensaje()};
        }
    });
    const bool aceptada = d->exec() == QDialog::Accepted;
    // Done after a cancel too, so the lines and totals on screen match the tables whichever way
    // the dialog ended.
    MostrarRecibo();
    return aceptada;
}

void TFormEncargados::btnAgregarConceptoClick()
{
    if (!DM1->Sueldos->isEmpty())
        EditarLinea(true);
}

void TFormEncargados::btnModificarConceptoClick()
{
    // There must be a line to load into the dialog; a slip without lines has nothing to modify.
    if (DM1->SueldosD->isEmpty())
        return;
    DM1->Sueldos->refresh();
    EditarLinea(false);
}

void TFormEncargados::btnBorrarConceptoClick()
{
    db::Table *l = DM1->SueldosD;
    if (DM1->Sueldos->isEmpty())
        return;
    // The question names the code of the line that SueldosD stands on. BorrarLineaRecibo is told
    // no line, so the cursor must not move between the question and the call.
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar el concepto ") + l->fieldByName(q("CODIGO"))->asString()
                            + q(" del recibo?"))
        != int(ui::Answer::Yes))
        return;
    try {
        BorrarLineaRecibo(*DM1);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
    MostrarRecibo();
}

void TFormEncargados::btnCalcClick()
{
    if (DM1->Sueldos->isEmpty())
        return;
    try {
        RecalcularRecibo(*DM1);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
    // Shows the whole caretaker again and not just the slip, and does so after a refusal too. As
    // the pay slip page is current, it also filters the slips anew.
    Mostrar();
}

void TFormEncargados::btnImprimirSueldoClick()
{
    // Nothing is checked here: MostrarRecibo enables the button just when there is a slip.
    ImprimirRecibo(*DM1, this);
}
