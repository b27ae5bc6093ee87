/*
 * Builds the expense sheet window: the building and its lists of sheets on the left, and on the
 * right the sheet's header, its lines and notes, and the column subtotals. The constructor creates
 * the widgets, then the menus, then calls conectar, all without touching the data module.
 * enlazarGrillas attaches the grids to the tables of DM1 later, once that module exists. From then
 * on signals from CtaEdificio refresh the totals and the save button, and signals from Planillas
 * refresh the state of the line.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include "platform/ui/DBGrid.h"

#include "platform/ui/AmountWidth.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormPlanilla *FormPlanilla = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Header values can be selected with the mouse, so the user can copy them.
QLabel *Texto(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *PanelVacio(const QString &texto, QWidget *parent)
{
    auto *panel = new QLabel(texto, parent);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// The custom policy makes the grid emit a signal on a right click instead of handling the menu
// itself.
ui::DBGrid *ListaDeHojas(QWidget *parent)
{
    auto *lista = new ui::DBGrid(parent);
    lista->setColumns({{q("DESCRIPCIO"), q("Descripción")}});
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    return lista;
}

// Both rows of amounts use this one width, which comes from the box itself through amountWidth, so
// the figures of a column line up one above the other.
QLineEdit *Caja(QWidget *parent, bool soloLectura)
{
    auto *caja = new QLineEdit(parent);
    caja->setReadOnly(soloLectura);
    caja->setAlignment(Qt::AlignRight);
    caja->setFixedWidth(ui::amountWidth(caja));
    return caja;
}

} // namespace

// construir has to run first, since it creates the widgets; by the time conectar runs, the widgets
// and the menu actions all have their pointers.
TFormPlanilla::TFormPlanilla(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent, Qt::Window)
{
    setWindowTitle(q("PLANILLA DE GASTOS"));
    // The texts cover, in order, a save whose outcome is still unknown, one found to be stored,
    // where %1 takes the sheet, and one found not to be stored. The window owns the object as its
    // parent.
    nuevaPendiente_ = new GrabacionPendiente(
        {q("Todavía no se sabe si la planilla nueva quedó guardada; se verificará en cuanto el servidor responda."),
         q("La planilla nueva sí quedó guardada (planilla %1)."), q("La planilla nueva no quedó guardada; puede repetirla.")},
        this);
    construir();
    construirMenus();
    conectar();
}

TFormPlanilla::~TFormPlanilla() = default;

// Creates the widgets with parents or hands them to layouts, so Qt deletes them with the window.
// The grids stay without a data source here.
void TFormPlanilla::construir()
{
    CBEdificio = new QComboBox(this);
    CBEdificio->setMaxVisibleItems(17);
    LabelTitle = new QLabel(this);
    PageControl2 = new QTabWidget(this);
    TabSheetActuales = new QWidget;
    TabSheetAnteriores = new QWidget;
    TabSheetRubros = new QWidget;
    DBGrid1 = ListaDeHojas(TabSheetActuales);
    DBGrid3 = ListaDeHojas(TabSheetAnteriores);
    PanelNoHayActuales = PanelVacio(q("No hay planillas para mostrar."), TabSheetActuales);
    PanelNoHayAnteriores = PanelVacio(q("No hay planillas para mostrar."), TabSheetAnteriores);
    // Grid and empty notice share one layout, so hiding either of them gives its whole space to
    // the other.
    for (const auto &[tab, grilla, vacio] : {std::tuple{TabSheetActuales, DBGrid1, PanelNoHayActuales},
                                             std::tuple{TabSheetAnteriores, DBGrid3, PanelNoHayAnteriores}}) {
        auto *capa = new QVBoxLayout(tab);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(grilla);
        capa->addWidget(vacio);
    }
    TreeView1 = new QTreeWidget(TabSheetRubros);
    TreeView1->setHeaderHidden(true);
    TreeView1->setDragEnabled(true);
    // Headings can be dragged out of the tree but nothing can be dropped into it; the receiving
    // end is DBGrid2, which accepts drops.
    TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
    (new QVBoxLayout(TabSheetRubros))->addWidget(TreeView1);
    PageControl2->addTab(TabSheetActuales, q("Actuales"));
    PageControl2->addTab(TabSheetAnteriores, q("Anteriores"));
    PageControl2->addTab(TabSheetRubros, q("Rubros"));

    auto *barra = new QToolBar(this);
    // Each call appends to the bar, so the order of the calls below is the order on screen.
    const auto boton = [barra](const char *texto) {
        auto *b = new QToolButton(barra);
        b->setText(QString::fromUtf8(texto));
        barra->addWidget(b);
        return b;
    };
    ButtonNueva = boton("Nueva");
    ButtonBorrar = boton("Borrar");
    ButtonModificar = boton("Modificar");
    ButtonGastos = boton("Gastos");
    ButtonVistaPrevia = boton("Vista Prev");
    ButtonImprimir = boton("Imprimir");
    ButtonLiquidar = boton("Liquidar");
    ButtonProrrateo = boton("Prorrateo");
    ButtonHTML = boton("HTML");
    ButtonBoletas = boton("Boletas");
    // Closing from the bar as from the title bar: a line still being typed is asked about first.
    auto *separacion = new QWidget(barra);
    // The empty widget takes up the spare width and pushes the close button to the far end of the
    // bar.
    separacion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra->addWidget(separacion);
    ButtonCerrar = boton("Cerrar");
    // These nine start disabled; only the buttons for a new sheet and for closing work from the
    // start.
    for (QToolButton *b : {ButtonBorrar, ButtonModificar, ButtonGastos, ButtonVistaPrevia, ButtonImprimir, ButtonLiquidar,
                           ButtonProrrateo, ButtonHTML, ButtonBoletas})
        b->setEnabled(false);

    PageControl1 = new QTabWidget(this);
    auto *planilla = new QWidget;
    DBGrid2 = new ui::DBGrid(planilla);
    DBGrid2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid2->setAcceptDrops(true);
    // An item view receives its drag and drop events through the viewport, so accepting drops is
    // switched on there as well as on the grid.
    DBGrid2->viewport()->setAcceptDrops(true);
    DBGrid2->setDropIndicatorShown(false);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid2->verticalHeader()->setDefaultSectionSize(20);
    DBGrid2->verticalHeader()->show();
    PanelNoRecords = PanelVacio(q("No hay registros para mostrar."), planilla);
    auto *capaPlanilla = new QVBoxLayout(planilla);
    capaPlanilla->setContentsMargins(0, 0, 0, 0);
    capaPlanilla->addWidget(DBGrid2);
    capaPlanilla->addWidget(PanelNoRecords);
    auto *notas = new QWidget;
    DBRichEdit1 = new QTextEdit(notas);
    LabelGuardar = new QPushButton(q("Guardar cambios"), notas);
    LabelGuardar->setFlat(true);
    // Stays hidden until CtaEdificio enters the edit state; the connection made in enlazarGrillas
    // shows and hides it.
    LabelGuardar->hide();
    auto *capaNotas = new QVBoxLayout(notas);
    capaNotas->addWidget(DBRichEdit1);
    capaNotas->addWidget(LabelGuardar, 0, Qt::AlignRight);
    PageControl1->addTab(planilla, q("Planilla de gastos"));
    PageControl1->addTab(notas, q("Notas"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(22);
    // Creates seven panels, reached later by their position in Paneles, so the order of the widths
    // matters. The value 50 also marks the panel that takes the remaining width; giving another
    // panel that width would make it stretch too.
    for (int ancho : {209, 100, 100, 100, 100, 160, 50}) {
        auto *panel = new QLabel(StatusBar1);
        panel->setMinimumWidth(ancho);
        StatusBar1->addWidget(panel, ancho == 50 ? 1 : 0);
        Paneles << panel;
    }
    for (int i : {2, 3, 4})
        Paneles[i]->setAlignment(Qt::AlignCenter);

    auto *izquierda = new QWidget(this);
    auto *capaIzquierda = new QVBoxLayout(izquierda);
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(q("Consorcio:"), izquierda));
    edificio->addWidget(CBEdificio, 1);
    capaIzquierda->addLayout(edificio);
    capaIzquierda->addWidget(LabelTitle);
    capaIzquierda->addWidget(PageControl2, 1);

    auto *derecha = new QWidget(this);
    auto *capaDerecha = new QVBoxLayout(derecha);
    capaDerecha->addWidget(construirCabecera());
    capaDerecha->addWidget(PageControl1, 1);
    capaDerecha->addWidget(construirPanelIzquierdo());

    auto *divisor = new QSplitter(this);
    divisor->addWidget(izquierda);
    // On a screen narrower than the sheet, the sheet scrolls instead of widening the window past
    // the screen.
    auto *desplazable = new QScrollArea(this);
    desplazable->setWidget(derecha);
    // Lets the sheet grow with the scroll area; the scroll bars appear only when the area is
    // smaller than the sheet's minimum size.
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    divisor->addWidget(desplazable);
    // Index 1 is the sheet's side, which gets the extra width when the window grows, while the
    // lists keep theirs.
    divisor->setStretchFactor(1, 1);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(barra);
    columna->addWidget(divisor, 1);
    columna->addWidget(StatusBar1);

}

// The grids stand on the data module's tables, which exist only once the data module is made:
// after this window at start-up.
void TFormPlanilla::enlazarGrillas()
{
    if (enlazadas_)
        return;
    // The early return above makes repeated calls harmless. Without it, each further call would
    // connect the lambdas below again and they would run several times per signal.
    enlazadas_ = true;
    // Both lists stand on the same source, so they share its current row and its filter.
    DBGrid1->setDataSource(DM1->DSCtaEdificio);
    DBGrid3->setDataSource(DM1->DSCtaEdificio);
    // Fixes the column positions used by the widths below: 0 to 3 for item, number, heading and
    // detail, 4 to 13 for COL1 to COL10, and 14 for the percentage. Inserting a column means
    // shifting those indexes.
    QList<ui::DBGrid::Column> columnas{{q("ITEM"), q("#")}, {q("CONTROL"), q("Número")}, {q("RUBRO"), q("Rubro")},
                                       {q("DETALLE"), q("Detalle")}};
    for (int n = 1; n <= 10; ++n)
        columnas.append({q("COL%1").arg(n), q("Gastos %1").arg(n), 0, q("#0.00")});
    // Read-only on its own, since the grid as a whole is opened for editing a few lines below.
    columnas.append(ui::DBGrid::Column(q("Porcentual"), q("Incidencia")).setReadOnly());
    DBGrid2->setColumns(columnas);
    DBGrid2->setDataSource(DM1->DSPlanillas);
    DBGrid2->setReadOnly(false);
    // Wide enough for a subtotal's item (99999) and a fractional one (99997.5).
    for (const auto &[columna, ancho] : {std::pair{0, 70}, {1, 60}, {2, 50}})
        DBGrid2->setColumnWidth(columna, ancho);
    DBGrid2->horizontalHeader()->setStretchLastSection(false);
    // The detail column absorbs the spare width. Stretching the last section is turned off above
    // so that the percentage column keeps its own width, and the section must already exist, so
    // this follows setColumns.
    DBGrid2->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Covers the ten expense columns and the percentage, eleven in all, from 4 to 14.
    for (int c = 4; c < 15; ++c)
        DBGrid2->setColumnWidth(c, 80);
    estiloDeLineas();
    // The field is ignored, so the totals are refreshed both for a change in one field and for a
    // change of the whole row.
    connect(DM1->CtaEdificio, &db::Table::dataChanged, this, [this](db::Field *) { mostrarTotales(); });
    connect(DM1->CtaEdificio, &db::Table::stateChanged, this,
            [this] { LabelGuardar->setVisible(DM1->CtaEdificio->state() == db::Table::State::Edit); });
    // Only a signal without a field refreshes the line's state; one that names a single field is
    // passed over.
    connect(DM1->Planillas, &db::Table::dataChanged, this, [this](db::Field *campo) {
        if (!campo)
            mostrarEstadoLinea();
    });
}

// Creates the labels that show the current sheet and the controls for the range of slips, and
// returns the panel for construir to place above the tabs.
QWidget *TFormPlanilla::construirCabecera()
{
    auto *cabecera = new QWidget(this);
    auto *grilla = new QGridLayout(cabecera);
    DBTextNombre = Texto(cabecera);
    DBTextPeriodoRango = Texto(cabecera);
    DBTextPeriodo = Texto(cabecera);
    DBTextNumero = Texto(cabecera);
    DBTextEdificio = Texto(cabecera);
    DBTextFecha = Texto(cabecera);
    DBTextCuenta = Texto(cabecera);
    DBTextTipo = Texto(cabecera);
    DBTextVence = Texto(cabecera);
    DBTextVence2 = Texto(cabecera);
    DBText11 = Texto(cabecera);
    DBText11->setToolTip(q("Número de período contable"));
    DBText11->setContextMenuPolicy(Qt::CustomContextMenu);
    // Events of this label pass through the window's eventFilter first, as a plain QLabel has no
    // click signal to connect to.
    DBText11->installEventFilter(this);
    ImageWarning = new QLabel(q("⚠"), cabecera);
    ImageWarning->setToolTip(q("Este periodo no se encuentra definido como período contable"));
    ImageWarning->hide();
    QFont negrita = DBTextPeriodo->font();
    negrita.setBold(true);
    DBTextPeriodo->setFont(negrita);
    const QList<std::pair<const char *, QLabel *>> filas{
        {"Nombre:", DBTextNombre}, {"Período:", DBTextPeriodoRango}, {"Número:", DBTextNumero},
        {"Edificio:", DBTextEdificio}, {"Fecha:", DBTextFecha}, {"Cuenta:", DBTextCuenta},
        {"Tipo:", DBTextTipo}, {"Vence:", DBTextVence}, {"2do. Venc.:", DBTextVence2}};
    // Fills the grid downwards, three pairs to a column, with each pair using two grid columns.
    // Index 4, the date, lands in row 1 with its caption in column 2 and its value in column 3.
    for (int i = 0; i < filas.size(); ++i) {
        grilla->addWidget(new QLabel(q(filas[i].first), cabecera), i % 3, (i / 3) * 2);
        grilla->addWidget(filas[i].second, i % 3, (i / 3) * 2 + 1);
    }
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DBTextPeriodo);
    periodo->addWidget(ImageWarning);
    periodo->addWidget(DBText11);
    periodo->addStretch();
    // Spans the six grid columns that the three groups of pairs take up; the row of slips below
    // does the same.
    grilla->addLayout(periodo, 3, 0, 1, 6);
    auto *boletas = new QHBoxLayout;
    Edit1 = new QLineEdit(cabecera);
    Edit2 = new QLineEdit(cabecera);
    boletas->addWidget(new QLabel(q("Desde:"), cabecera));
    boletas->addWidget(Edit1);
    boletas->addWidget(new QLabel(q("Hasta:"), cabecera));
    boletas->addWidget(Edit2);
    SpeedButton1 = new QPushButton(q("Seleccionar boletas"), cabecera);
    LabelSelecciondeBoletas = new QLabel(q("Todas"), cabecera);
    boletas->addWidget(SpeedButton1);
    boletas->addWidget(LabelSelecciondeBoletas);
    grilla->addLayout(boletas, 4, 0, 1, 6);
    return cabecera;
}

// Builds the whole strip under the sheet and returns PanelBottom, which contains PanelLeft with
// its ten columns of amounts.
QWidget *TFormPlanilla::construirPanelIzquierdo()
{
    PanelBottom = new QWidget(this);
    PanelLeft = new QWidget(PanelBottom);
    auto *cajas = new QGridLayout(PanelLeft);
    cajas->setHorizontalSpacing(3);
    // EditCOL and DBEdit grow together, so the same index gives the read-only box above and the
    // editable one below it for one column.
    for (int n = 0; n < 10; ++n) {
        EditCOL << Caja(PanelLeft, true);
        DBEdit << Caja(PanelLeft, false);
        cajas->addWidget(EditCOL[n], 0, n);
        cajas->addWidget(DBEdit[n], 1, n);
        // editingFinished comes when the entry is completed, with Enter or on leaving the box, and
        // not at each key. The index is captured by value, because the loop variable is gone by
        // the time the signal arrives.
        connect(DBEdit[n], &QLineEdit::editingFinished, this, [this, n] { DBEditChange(n); });
    }
    EditTotal = Caja(PanelBottom, true);
    LabelProrrateoMF = new QLabel(q("Subtotales a prorratear:"), PanelBottom);
    BtnCalculator = new QPushButton(q("Calcular"), PanelBottom);
    auto *etiquetas = new QVBoxLayout;
    etiquetas->addWidget(new QLabel(q("Subtotales de gastos:"), PanelBottom));
    etiquetas->addWidget(LabelProrrateoMF);
    etiquetas->addWidget(new QLabel(q("Total gastos de caja:"), PanelBottom));
    auto *capa = new QHBoxLayout(PanelBottom);
    capa->addLayout(etiquetas);
    auto *totales = new QVBoxLayout;
    totales->addWidget(PanelLeft);
    totales->addWidget(EditTotal);
    capa->addLayout(totales);
    capa->addStretch();
    capa->addWidget(BtnCalculator);
    return PanelBottom;
}

// Creates the three context menus: one for the lines of the sheet, one for the sheets and one for
// the accounting period.
void TFormPlanilla::construirMenus()
{
    // Makes an action, binds its key and connects the handler. A null handler leaves the
    // connection to the caller, for actions that need the check state or a fixed argument; an
    // empty key sequence means no shortcut.
    const auto accion = [this](QMenu *menu, const char *texto, const QKeySequence &tecla, void (TFormPlanilla::*h)()) {
        QAction *a = menu->addAction(QString::fromUtf8(texto));
        a->setShortcut(tecla);
        // Limits the key to moments when the focus is in this window or a widget inside it, so
        // Insert or Ctrl+Delete pressed in another window does not act on the sheet.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (h)
            connect(a, &QAction::triggered, this, h);
        // Adding the action to the window as well as to the menu is what lets its key work while
        // the menu is closed.
        addAction(a);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    Agregar1 = accion(PopupMenu1, "&Agregar", Qt::Key_Insert, &TFormPlanilla::Agregar1Click);
    Insertar1 = accion(PopupMenu1, "In&sertar", QKeySequence(Qt::SHIFT | Qt::Key_Insert), &TFormPlanilla::Insertar1Click);
    Insertarsubtotal1 = accion(PopupMenu1, "&Insertar subtotal", QKeySequence(Qt::CTRL | Qt::Key_I), &TFormPlanilla::Insertarsubtotal1Click);
    Borrar1 = accion(PopupMenu1, "&Borrar", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TFormPlanilla::Borrar1Click);
    Editar1 = accion(PopupMenu1, "&Editar", {}, nullptr);
    // DM1 is read when the action is triggered, not when the menu is built, because the data
    // module is made after this window.
    connect(Editar1, &QAction::triggered, this, [] { DM1->Planillas->edit(); });
    Seleccionartodo1 = accion(PopupMenu1, "Seleccionar todo", QKeySequence(Qt::CTRL | Qt::Key_E), &TFormPlanilla::Seleccionartodo1Click);
    CopiarCF1 = accion(PopupMenu1, "Copiar conceptos fijos", {}, &TFormPlanilla::CopiarCF1Click);
    PopupMenu1->addSeparator();
    FormatoFijo1 = accion(PopupMenu1, "Formato &Fijo", QKeySequence(Qt::CTRL | Qt::Key_F), nullptr);
    FormatoTitulo1 = accion(PopupMenu1, "Formato de &Título", QKeySequence(Qt::CTRL | Qt::Key_T), nullptr);
    FormatoGastoNC1 = accion(PopupMenu1, "Formato de &Gasto no corriente", QKeySequence(Qt::CTRL | Qt::Key_G), nullptr);
    HacerNormal1 = accion(PopupMenu1, "Hacer &normal", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr);
    QuitarTitulo1 = accion(PopupMenu1, "&Quitar formato de título", QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr);
    HacerNormal1->setVisible(false);
    QuitarTitulo1->setVisible(false);
    // Checkable, so that triggered carries the new check state to the lambdas below: true sets the
    // format and false removes it.
    for (QAction *a : {FormatoFijo1, FormatoTitulo1, FormatoGastoNC1})
        a->setCheckable(true);
    // triggered follows the user's action and not setChecked, so updating the check marks from
    // code does not write to any line. The fixed format goes through formatoDeSeleccion, while the
    // title and expense formats go through formatoDeLinea.
    connect(FormatoFijo1, &QAction::triggered, this, [this](bool marcado) { formatoDeSeleccion("FIJO", marcado); });
    connect(FormatoTitulo1, &QAction::triggered, this, [this](bool marcado) { formatoDeLinea("TITULO", marcado); });
    connect(FormatoGastoNC1, &QAction::triggered, this, [this](bool marcado) { formatoDeLinea("GASTOS_NC", marcado); });
    // This action and the next are not checkable and pass false outright, so they can only remove
    // a format.
    connect(HacerNormal1, &QAction::triggered, this, [this] { formatoDeLinea("FIJO", false); });
    connect(QuitarTitulo1, &QAction::triggered, this, [this] { formatoDeLinea("TITULO", false); });
    Generarnmerodecontrol1 = accion(PopupMenu1, "&Generar número de control", {}, &TFormPlanilla::Generarnmerodecontrol1Click);

    PopupMenu2 = new QMenu(this);
    // The first three entries run the same functions as are named for the toolbar buttons, so a
    // change to one of those functions also changes this menu.
    Nueva1 = accion(PopupMenu2, "&Nueva", {}, &TFormPlanilla::ButtonNuevaClick);
    Borrar2 = accion(PopupMenu2, "&Borrar", {}, &TFormPlanilla::ButtonBorrarClick);
    Modificar1 = accion(PopupMenu2, "&Modificar", {}, &TFormPlanilla::ButtonModificarClick);
    Deshacer1 = accion(PopupMenu2, "&Deshacer", {}, &TFormPlanilla::Deshacer1Click);
    Reliquidar1 = accion(PopupMenu2, "&Reliquidar", {}, &TFormPlanilla::Reliquidar1Click);
    Aceptarlaliquidacion1 = accion(PopupMenu2, "Aceptar la liquidación", {}, &TFormPlanilla::Aceptarlaliquidacion1Click);
    // Starts out hidden, so it cannot be picked from the menu until code makes it visible.
    Aceptarlaliquidacion1->setVisible(false);
    Verhistricos1 = accion(PopupMenu2, "&Ver históricos", {}, &TFormPlanilla::Verhistricos1Click);

    PopupMenu4 = new QMenu(this);
    Asignarotroperodocontable1 = accion(PopupMenu4, "&Asignar otro período contable", {}, &TFormPlanilla::Asignarotroperodocontable1Click);
}
