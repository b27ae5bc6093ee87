/*
 * Runs the main window: a grid of claims, the details of the current one, and two sets of filter
 * controls, the left panel and the row of combos. A choice in either set is written to the Filtro
 * fields and ends in AplicarFiltros(), which filters the shared claims table, brings the other set
 * into line and refreshes the details. DM2 owns the tables and tells the window by signals when
 * they are reopened, when the claim changes and when the problem tree is rebuilt. DM2 has to exist
 * before the window is built, and the dialogs before their commands are used.
 */
#include "reclamos/TFormMain.h"

#include "reclamos/ConsultaDeReclamos.h"
#include "reclamos/Definitions.h"
#include "reclamos/FilasLeidas.h"
#include "reclamos/TAboutBox.h"
#include "reclamos/TFormAlmanaque.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormABMRef.h"
#include "reclamos/TFormABMSector.h"
#include "reclamos/TFormAdmin.h"
#include "reclamos/TFormAntecedentes.h"
#include "reclamos/TFormConsulta.h"
#include "reclamos/TFormEdificios.h"
#include "reclamos/TFormParametros.h"
#include "reclamos/TFormProblemas.h"
#include "reclamos/TFormPropietarios.h"
#include "reclamos/TFormProveedores.h"
#include "reclamos/TFormReporteReclamos.h"
#include "reclamos/UbicacionDeDatos.h"

#include "common/LecturaFallida.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/CountText.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DeclaredCommand.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QActionGroup>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TFormMain *FormMain = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString Todos = QStringLiteral("Todos");
const QStringList Estados{"Todos", "Iniciado", "Pendiente", "Terminado", "Cancelado", "Fotos"};
constexpr int AnchoPanelIzquierdo = 156;
// Positions in the grid's column list; estiloDeCelda() compares them with the column it is given,
// so they have to follow any reordering of ColumnasDeReclamos().
enum Columna { ColNumero = 0, ColEstado = 6 };

QString Campo(const char *nombre)
{
    return DM2->Reclamos->fieldByName(q(nombre))->asString();
}

// Selects the item of `lista` whose text is `texto`, or the first, without telling anyone.
void Seleccionar(QListWidget *lista, const QString &texto)
{
    // Unblocked, the change of row would send currentTextChanged, whose handler sets a filter and
    // enters AplicarFiltros() again.
    const QSignalBlocker callado(lista);
    const QList<QListWidgetItem *> hallados = lista->findItems(texto, Qt::MatchExactly);
    lista->setCurrentRow(hallados.isEmpty() ? 0 : lista->row(hallados.first()));
}

void Seleccionar(QComboBox *combo, const QString &texto)
{
    const QSignalBlocker callado(combo);
    combo->setCurrentIndex(std::max(combo->findText(texto), 0));
}

// The name in `lista` that the supplier filter `filtro` stands for ("Todos" for all).
QString NombreDeProveedor(const QListWidget *lista, const QString &filtro)
{
    for (int fila = 0; fila < lista->count(); ++fila)
        if (lista->item(fila)->text() == filtro)
            return lista->item(fila)->text();
    return Todos;
}

QTreeWidgetItem *ItemDelProblema(QTreeWidget &arbol, const TProblemas &buscado)
{
    // The iterator walks the whole tree, branches included. Items that carry no problem are passed
    // over, and both codes have to match: the same Codigo under another Padre is a different
    // problem.
    for (QTreeWidgetItemIterator item(&arbol); *item; ++item) {
        const TProblemas *problema = TDM2::ProblemaDelItem(*item);
        if (problema && problema->Codigo == buscado.Codigo && problema->Padre == buscado.Padre)
            return *item;
    }
    return nullptr;
}

QLabel *Etiqueta(const char *nombre, QWidget *padre)
{
    auto *etiqueta = new QLabel(padre);
    etiqueta->setObjectName(q(nombre));
    return etiqueta;
}

// A round mark of `color` beside the state's name.
QLabel *MarcaDeEstado(const QString &estado, const QColor &color, QWidget *padre)
{
    auto *marca = new QLabel(q("<span style=\"color:%1\">&#9679;</span> %2").arg(color.name(), estado), padre);
    // RefrescarEncabezado() finds the mark to show by this name, such as "MarcaPendiente", so the
    // prefix has to be the same in both places.
    marca->setObjectName(q("Marca") + estado);
    return marca;
}

} // namespace

// The order matters: crearAcciones() makes the actions that crearMenus() places, and the panels
// exist before the signals whose handlers use them are connected. The tables are not opened here
// but in showEvent().
TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent), anchoPanel_(AnchoPanelIzquierdo)
{
    setWindowTitle(q("Reclamos"));
    crearAcciones();
    crearMenus();

    DBGrid2 = new ui::DBGrid(DM2->DSReclamos, ColumnasDeReclamos(), this);
    DBGrid2->setObjectName(q("DBGrid2"));
    DBGrid2->setReadOnly(true);
    DBGrid2->setCellStyle([this](int fila, int columna, int rol) { return estiloDeCelda(fila, columna, rol); });

    auto *derecha = new QSplitter(Qt::Vertical, this);
    derecha->addWidget(DBGrid2);
    derecha->addWidget(crearEncabezado());
    derecha->widget(1)->setMinimumHeight(81); // the claim's details never shrink to 80 pixels or less
    // Extra height goes to the grid, while the claim's details keep theirs.
    derecha->setStretchFactor(0, 1);
    derecha->setStretchFactor(1, 0);
    cuerpo_ = new QSplitter(Qt::Horizontal, this);
    cuerpo_->addWidget(crearPanelIzquierdo());
    cuerpo_->addWidget(derecha);
    cuerpo_->setStretchFactor(1, 1);
    BtnPanelIzquierdo = new QToolButton(this);
    BtnPanelIzquierdo->setObjectName(q("BtnPanelIzquierdo"));
    BtnPanelIzquierdo->setArrowType(Qt::RightArrow);
    BtnPanelIzquierdo->setToolTip(q("Panel izquierdo"));
    BtnPanelIzquierdo->hide();
    connect(BtnPanelIzquierdo, &QToolButton::clicked, this, [this] { MostrarPanelIzquierdo(true); });
    auto *cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(0);
    // The button stands outside the splitter, so it can still be seen when the left panel is down
    // to one pixel.
    cuerpo->addWidget(BtnPanelIzquierdo, 0, Qt::AlignTop);
    cuerpo->addWidget(cuerpo_, 1);

    auto *titulo = new QWidget(this);
    titulo->setObjectName(q("PanelTitulo"));
    titulo->setStyleSheet(q("#PanelTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #003399, "
                            "stop:1 #a6caf0); } QLabel { color: white; font-weight: bold; }"));
    LabelAdministracion = Etiqueta("LabelAdministracion", titulo);
    LabelDate = Etiqueta("LabelDate", titulo);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(LabelAdministracion, 1);
    filaTitulo->addWidget(LabelDate);

    auto *central = new QWidget(this);
    auto *columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(titulo);
    columna->addWidget(crearPanelFiltros());
    columna->addLayout(cuerpo, 1);
    setCentralWidget(central);
    for (QLabel *&panel : StatusPanel) {
        panel = new QLabel(this);
        // The loop goes by reference because it fills the array itself; comparing addresses tells
        // the third panel, which takes the spare width.
        statusBar()->addWidget(panel, &panel == &StatusPanel[2] ? 1 : 0);
    }
    StatusPanel[0]->setMinimumWidth(160);
    // crearMenus() sets the options before connecting their signals, so the first sizes have to be
    // applied by hand.
    AjustarBarra();
    // The first status panel stands under the left panel.
    connect(cuerpo_, &QSplitter::splitterMoved, this, [this] { StatusPanel[0]->setFixedWidth(PanelIzquierdo->width() + 4); });

    // This window adds no items to the problem tree itself; DM2 is handed the tree here, before
    // showEvent() opens the tables.
    DM2->TVProblemas = TVProblemas;
    connect(DM2, &TDM2::ReclamoMovido, this, &TFormMain::RefrescarEncabezado);
    connect(DM2, &TDM2::ProblemasCargados, this, &TFormMain::buscarProblemaElegido);
    // Two slots answer this signal and run in the order they were connected: cargarDatos() sets
    // the filter first, and then the claim commands are enabled or disabled by the rows that are
    // left.
    connect(DM2, &TDM2::TablasReabiertas, this, &TFormMain::cargarDatos);
    connect(DM2, &TDM2::TablasReabiertas, this, &TFormMain::ActualizarComandosDeReclamo);
    connect(DM2->DSReclamos, &db::DataSource::stateChanged, this, &TFormMain::mostrarBotonesDeDetalle);
    connect(DM2->DSReclamos, &db::DataSource::stateChanged, this, &TFormMain::ActualizarComandosDeReclamo);
    connect(DM2->DSReclamos, &db::DataSource::dataChanged, this, &TFormMain::ActualizarComandosDeReclamo);
    // No signal has arrived yet, so the claim commands get their first state here.
    ActualizarComandosDeReclamo();
    LabelDate->installEventFilter(this);
    // Goes through the button and not straight to ModificarClick(): click() does nothing on a
    // disabled button, so a double click obeys the same condition.
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { BtnModificar->click(); });
}

void TFormMain::crearAcciones()
{
    const auto accion = [this](const char *texto, const char *nombre) {
        auto *a = new QAction(q(texto), this);
        a->setObjectName(q(nombre));
        return a;
    };
    NuevoReclamo = accion("&Nuevo reclamo", "NuevoReclamo");
    BorrarReclamo = accion("&Borrar reclamo", "BorrarReclamo");
    Consultas = accion("&Consultas", "Consultas");
    Consorcios = accion("&Consorcios", "Consorcios");
    Propietarios = accion("&Propietarios", "Propietarios");
    Proveedores = accion("P&roveedores", "Proveedores");
    SectoresComunes = accion("Sec&tores Comunes", "SectoresComunes");
    Reglamentos = accion("Re&glamentos", "Reglamentos");
    Problemas = accion("Proble&mas", "Problemas");
    Imprimir = accion("&Imprimir", "Imprimir");
    Acerca = accion("Acerca de ...", "Acerca");
    Salir = accion("&Salir", "Salir");
    Salir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    OrigenDeDatos = accion("&Origen de datos", "OrigenDeDatos");
    Personalizar = accion("&Personalizar", "Personalizar");

    ui::declareCommand(NuevoReclamo, ui::Command::AddsRow);
    conDatos(NuevoReclamo, [this] { NuevoReclamoClick(); });
    conDatos(BorrarReclamo, [this] { BorrarReclamoClick(); });
    // The query leaves its own filter on the claims, so the details and the count are read again.
    // Calling AplicarFiltros() here would replace that filter with the window's.
    conDatos(Consultas, [this] {
        FormConsulta->exec();
        RefrescarEncabezado();
    });
    conDatos(Consorcios, [this] {
        FormEdificios->exec();
        if (ListViewEdificios->count() != DM2->Edificios->recordCount() + 1)
            CargarEdificios();
    });
    conDatos(Propietarios, [] { FormPropietarios->exec(); });
    // The suppliers are read again after each visit, so one added, renamed or deleted there shows
    // up in both the combo and the list.
    conDatos(Proveedores, [this] {
        FormProveedores->exec();
        CargarProveedores();
    });
    conDatos(SectoresComunes, [] { FormABMSector->exec(); });
    // The report groups the view's claims by building; the grid keeps its order by number.
    conDatos(Imprimir, [] {
        DM2->Reclamos->setIndexName(q("byEdificio"));
        FormReporteReclamos->Imprimir();
        DM2->Reclamos->setIndexName(q("byNumero"));
    });
    conDatos(Reglamentos, [] { FormABMRef->exec(); });
    // From here on the commands are connected directly, without conDatos(), so they also work
    // while the tables are closed.
    connect(Problemas, &QAction::triggered, this, [] { FormProblemas->exec(); });
    connect(OrigenDeDatos, &QAction::triggered, this, [] { FormParametros->exec(); });
    connect(Personalizar, &QAction::triggered, this, [] { FormAdmin->exec(); });
    connect(Acerca, &QAction::triggered, this, [] { AboutBox->exec(); });
    connect(Salir, &QAction::triggered, this, &QWidget::close);
}

void TFormMain::conDatos(QAction *accion, std::function<void()> orden)
{
    // TablasAbiertas is looked at when the command is triggered, not when it is connected, because
    // the tables can be opened and closed during the window's life. The lambda keeps its own copy
    // of the order, so callers may pass a temporary one.
    connect(accion, &QAction::triggered, this, [orden = std::move(orden)] {
        if (DM2->TablasAbiertas)
            orden();
    });
}

void TFormMain::crearMenus()
{
    QMenu *archivo = menuBar()->addMenu(q("&Archivo"));
    archivo->addActions({NuevoReclamo, BorrarReclamo, Consultas});
    // The menu's "&Imprimir" prints nothing: the report is the tool bar's.
    archivo->addAction(q("&Imprimir"))->setObjectName(q("MenuImprimir"));
    archivo->addSeparator();
    archivo->addAction(Salir);
    QMenu *ficheros = menuBar()->addMenu(q("&Ficheros"));
    ficheros->addActions({Consorcios, Propietarios, Proveedores, SectoresComunes, Reglamentos, Problemas});
    QMenu *ver = menuBar()->addMenu(q("&Ver"));
    QMenu *sistema = menuBar()->addMenu(q("&Sistema"));
    sistema->addActions({OrigenDeDatos, Personalizar});
    menuBar()->addMenu(q("A&yuda"))->addAction(Acerca);

    ToolBar1 = addToolBar(q("Barra de botones"));
    ToolBar1->setObjectName(q("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setMovable(false);
    // The window's built-in context menu would offer this action and could hide the bar without
    // QuitarBarra knowing.
    ToolBar1->toggleViewAction()->setVisible(false);
    // The captions fit the 79 pixels of a button in a small type.
    QFont chica = ToolBar1->font();
    chica.setPointSizeF(chica.pointSizeF() * 0.8);
    ToolBar1->setFont(chica);
    for (auto [accion, texto, icono] :
         {std::tuple{NuevoReclamo, "Nuevo reclamo", QStyle::SP_FileIcon}, {BorrarReclamo, "Borrar reclamo", QStyle::SP_TrashIcon},
          {Consultas, "Consultas", QStyle::SP_FileDialogContentsView}, {Consorcios, "Consorcios", QStyle::SP_DirHomeIcon},
          {Propietarios, "Propietarios", QStyle::SP_DirIcon}, {Proveedores, "Proveedores", QStyle::SP_DriveNetIcon},
          {Reglamentos, "Reglamentos", QStyle::SP_FileDialogDetailedView}, {Imprimir, "Imprimir", QStyle::SP_DialogSaveButton},
          {Acerca, "Acerca", QStyle::SP_MessageBoxInformation}, {Salir, "Salir", QStyle::SP_DialogCloseButton}})
    {
        // The icon text is the button's caption. The menus go on using the action's own text, with
        // its mnemonic.
        accion->setIconText(q(texto));
        accion->setIcon(style()->standardIcon(icono));
        ToolBar1->addAction(accion);
    }
    const auto opcion = [](QMenu *menu, const char *texto, const char *nombre, bool marcada) {
        QAction *a = menu->addAction(q(texto));
        a->setObjectName(q(nombre));
        a->setCheckable(true);
        // Set before the caller connects toggled, so the starting state runs no handler.
        a->setChecked(marcada);
        return a;
    };
    QMenu *barra = ver->addMenu(q("&Barra de botones"));
    QuitarBarra = opcion(barra, "&Quitar", "QuitarBarra", false);
    barra->addSeparator();
    IconosPequenios = opcion(barra, "Iconos &pequeños", "IconosPequenios", false);
    IconosGrandes = opcion(barra, "Iconos &grandes", "IconosGrandes", true);
    // The group is exclusive: checking one size unchecks the other. Both send toggled, so
    // AjustarBarra() runs twice for one choice, which does no harm because it just reads the
    // options and applies them.
    auto *tamanios = new QActionGroup(this);
    tamanios->addAction(IconosPequenios);
    tamanios->addAction(IconosGrandes);
    barra->addSeparator();
    ConTitulos = opcion(barra, "Con títulos", "ConTitulos", true);
    for (QAction *a : {QuitarBarra, IconosPequenios, IconosGrandes, ConTitulos})
        connect(a, &QAction::toggled, this, &TFormMain::AjustarBarra);
    VerPanelIzquierdo = opcion(ver, "&Panel izquierdo", "VerPanelIzquierdo", true);
    connect(VerPanelIzquierdo, &QAction::toggled, this, &TFormMain::MostrarPanelIzquierdo);
    connect(opcion(ver, "Panel de &Filtros", "VerPanelFiltros", true), &QAction::toggled, this,
            [this](bool si) { PanelFiltros->setVisible(si); });
    connect(opcion(ver, "Barra de &Estado", "VerBarraDeEstado", true), &QAction::toggled, this,
            [this](bool si) { statusBar()->setVisible(si); });
}

void TFormMain::AjustarBarra()
{
    ToolBar1->setVisible(!QuitarBarra->isChecked());
    const bool grandes = IconosGrandes->isChecked(), titulos = ConTitulos->isChecked();
    // Four fixed sizes, by icon size and captions. The starting options, large icons with titles,
    // give 24-pixel icons in buttons of 79 by 52; small icons without titles give 16-pixel icons
    // in buttons of 35 by 31.
    const QSize boton = grandes ? (titulos ? QSize(79, 52) : QSize(43, 40)) : (titulos ? QSize(79, 43) : QSize(35, 31));
    ToolBar1->setIconSize(grandes ? QSize(24, 24) : QSize(16, 16));
    ToolBar1->setToolButtonStyle(titulos ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // The size is fixed on the buttons themselves, so it has to be set again after every change of
    // icons or captions.
    for (QAction *accion : ToolBar1->actions())
        if (QWidget *widget = ToolBar1->widgetForAction(accion))
            widget->setFixedSize(boton);
}

// Collapsed, the left panel keeps one pixel and a small button beside it brings it back.
void TFormMain::MostrarPanelIzquierdo(bool mostrar)
{
    // The limits change before setSizes(), which respects them: with the old maximum of 1 still in
    // force the panel could not open, and with the old minimum it could not collapse.
    PanelIzquierdo->setMinimumWidth(mostrar ? AnchoPanelIzquierdo : 1);
    PanelIzquierdo->setMaximumWidth(mostrar ? QWIDGETSIZE_MAX : 1);
    const int izquierda = mostrar ? anchoPanel_ : 1;
    // With a body 1000 pixels wide and anchoPanel_ at 200 the sizes are 200 and 800 when shown, 1
    // and 999 when collapsed. The max() keeps the second size positive when the body is narrower
    // than the panel.
    cuerpo_->setSizes({izquierda, std::max(cuerpo_->width() - izquierda, 1)});
    // A collapsed panel would make this width 5 pixels, too narrow for the status text, so the
    // label keeps the width it had.
    if (mostrar)
        StatusPanel[0]->setFixedWidth(izquierda + 4);
    BtnPanelIzquierdo->setVisible(!mostrar);
    // The option's toggled signal is connected to this method. When the call comes from
    // BtnPanelIzquierdo, ticking the option unblocked would run it a second time.
    const QSignalBlocker callado(VerPanelIzquierdo);
    VerPanelIzquierdo->setChecked(mostrar);
}

QWidget *TFormMain::crearPanelIzquierdo()
{
    PanelIzquierdo = new QWidget(this);
    PanelIzquierdo->setObjectName(q("PanelIzquierdo"));
    auto *columna = new QVBoxLayout(PanelIzquierdo);
    columna->setContentsMargins(2, 2, 2, 2);
    ListViewEdificios = new QListWidget(PanelIzquierdo);
    ListViewEdificios->setObjectName(q("ListViewEdificios"));
    TreeView1 = new QTreeWidget(PanelIzquierdo);
    TreeView1->setObjectName(q("TreeView1"));
    TreeView1->setHeaderHidden(true);
    auto *raiz = new QTreeWidgetItem(TreeView1, {q("Reclamos")});
    for (const QString &estado : Estados)
        new QTreeWidgetItem(raiz, {estado});
    // The height computed below counts the states' rows, so the root has to be open.
    raiz->setExpanded(true);
    ListViewProve = new QListWidget(PanelIzquierdo);
    ListViewProve->setObjectName(q("ListViewProve"));
    TVProblemas = new QTreeWidget(PanelIzquierdo);
    TVProblemas->setObjectName(q("TVProblemas"));
    TVProblemas->setHeaderHidden(true);
    for (auto [titulo, control] : {std::pair<const char *, QWidget *>{"Edificios", ListViewEdificios},
                                   {"Tipos de reclamos", TreeView1}, {"Proveedores", ListViewProve},
                                   {"Tipos de problemas", TVProblemas}}) {
        columna->addWidget(new QLabel(q("<b>%1</b>").arg(q(titulo)), PanelIzquierdo));
        columna->addWidget(control, 1);
    }
    // The states never change: the tree keeps the height of all its rows, the lists share the rest.
    TreeView1->setFixedHeight(TreeView1->sizeHintForRow(0) * (Estados.size() + 1) + 2 * TreeView1->frameWidth());
    PanelIzquierdo->setMinimumWidth(AnchoPanelIzquierdo);

    // This signal comes from the arrow keys as well as from a click, and with an empty text when
    // the list is left without a current item; that last case is not a choice and is ignored.
    connect(ListViewEdificios, &QListWidget::currentTextChanged, this, [this](const QString &texto) {
        if (!DM2->TablasAbiertas || texto.isEmpty())
            return;
        FiltroEdificio = texto == Todos ? QString() : texto;
        AplicarFiltros();
    });
    connect(ListViewProve, &QListWidget::currentTextChanged, this, [this](const QString &texto) {
        if (!DM2->TablasAbiertas || texto.isEmpty())
            return;
        FiltroProveedor = texto;
        AplicarFiltros();
    });
    // Both trees listen to itemClicked, which setCurrentItem() does not send. That is why the code
    // can move their selection without a blocker.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (!DM2->TablasAbiertas)
            return;
        FiltroEstado = item->parent() ? item->text(0) : Todos;
        AplicarFiltros();
    });
    connect(TVProblemas, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (!DM2->TablasAbiertas)
            return;
        FiltroProblema = item->text(0);
        const TProblemas *problema = TDM2::ProblemaDelItem(item);
        // A copy, not a pointer into the item: buscarProblemaElegido() needs the codes after the
        // tree's items have been replaced. An item without a problem leaves this empty, and the
        // claims are then not filtered by problem.
        problema_ = problema ? std::optional(*problema) : std::nullopt;
        AplicarFiltros();
    });
    return PanelIzquierdo;
}

QWidget *TFormMain::crearPanelFiltros()
{
    PanelFiltros = new QWidget(this);
    PanelFiltros->setObjectName(q("PanelFiltros"));
    CBEdificios = new QComboBox(PanelFiltros);
    CBEdificios->setObjectName(q("CBEdificios"));
    CBEdificios->setMinimumContentsLength(25);
    CBReclamos = new QComboBox(PanelFiltros);
    CBReclamos->setObjectName(q("CBReclamos"));
    CBReclamos->addItems(Estados);
    CBProveedores = new QComboBox(PanelFiltros);
    CBProveedores->setObjectName(q("CBProveedores"));
    CBProveedores->setMinimumContentsLength(25);
    BtnQuitarFiltros = new QPushButton(q("Quitar filtros"), PanelFiltros);
    BtnQuitarFiltros->setObjectName(q("BtnQuitarFiltros"));
    auto *fila = new QHBoxLayout(PanelFiltros);
    for (auto [etiqueta, combo] : {std::pair{"Consorcio:", CBEdificios}, std::pair{"Tipo de reclamo:", CBReclamos},
                                   std::pair{"Proveedor:", CBProveedores}}) {
        fila->addWidget(new QLabel(q(etiqueta), PanelFiltros));
        fila->addWidget(combo);
    }
    fila->addWidget(BtnQuitarFiltros);
    fila->addStretch();

    for (QComboBox *combo : {CBEdificios, CBReclamos, CBProveedores})
        connect(combo, &QComboBox::activated, this, [this] {
            if (!DM2->TablasAbiertas)
                return;
            // The three combos are read together, whichever was used: alinearFiltros() keeps the
            // other two showing the filters in force. The problem filter has no combo and stays as
            // it was.
            FiltroEdificio = CBEdificios->currentText() == Todos ? QString() : CBEdificios->currentText();
            FiltroEstado = CBReclamos->currentText();
            FiltroProveedor = CBProveedores->currentText();
            // Has to be set before AplicarFiltros(): alinearFiltros() reads it to know which set
            // of controls must follow, and lowers it again.
            FiltroDesdeCombos = true;
            AplicarFiltros();
        });
    connect(BtnQuitarFiltros, &QPushButton::clicked, this, &TFormMain::QuitarFiltrosClick);
    return PanelFiltros;
}

QWidget *TFormMain::crearEncabezado()
{
    auto *panel = new QWidget(this);
    auto *g = new QGridLayout(panel);
    LabelEdificio = Etiqueta("LabelEdificio", panel);
    LabelUnidad = Etiqueta("LabelUnidad", panel);
    LabelTelefono = Etiqueta("LabelTelefono", panel);
    LabelPropietario = Etiqueta("LabelPropietario", panel);
    LabelReclamo = Etiqueta("LabelReclamo", panel);
    LabelProblema = Etiqueta("LabelProblema", panel);
    LabelDescripcion = Etiqueta("LabelDescripcion", panel);
    int fila = 0;
    for (auto [texto, dato] : {std::pair{"Consorcio:", LabelEdificio}, std::pair{"Unidad:", LabelUnidad},
                               std::pair{"Teléfono:", LabelTelefono}, std::pair{"Propietario:", LabelPropietario},
                               std::pair{"Reclamo:", LabelReclamo}, std::pair{"Problema:", LabelProblema}}) {
        // Two pairs of caption and value go on each row. "Propietario:" is number 3, so it falls
        // on row 3 / 2 = 1, with its caption in column 2 and its value in column 3. The six pairs
        // fill rows 0 to 2, which is why the marks start on row 3.
        g->addWidget(new QLabel(q(texto), panel), fila / 2, (fila % 2) * 2);
        g->addWidget(dato, fila / 2, (fila % 2) * 2 + 1);
        ++fila;
    }
    auto *marcas = new QHBoxLayout;
    for (auto [estado, color] : {std::pair{"Iniciado", QColor(0, 128, 0)}, std::pair{"Pendiente", QColor(255, 0, 0)},
                                 std::pair{"Terminado", QColor(128, 128, 128)}, std::pair{"Cancelado", QColor(255, 0, 255)}}) {
        MarcasDeEstado << MarcaDeEstado(q(estado), color, panel);
        marcas->addWidget(MarcasDeEstado.last());
    }
    ImageFoto = Etiqueta("ImageFoto", panel);
    ImageFoto->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(24, 24));
    ImageFoto->setToolTip(q("Fotos"));
    ImageParticular = Etiqueta("ImageParticular", panel);
    ImageParticular->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(24, 24));
    ImageParticular->setToolTip(q("Particular (A cargo del Propietario)"));
    marcas->addWidget(ImageFoto);
    marcas->addWidget(ImageParticular);
    marcas->addStretch();
    g->addLayout(marcas, 3, 0, 1, 4);
    g->addWidget(LabelDescripcion, 4, 0, 1, 4);
    DBMemo1 = new ui::DBMemo(DM2->DSReclamos, q("DETALLE"), panel);
    DBMemo1->setObjectName(q("DBMemo1"));
    DBMemo1->setMaximumHeight(DBMemo1->fontMetrics().height() * 6);
    g->addWidget(DBMemo1, 5, 0, 1, 4);
    BtnAntecedentes = new QPushButton(q("Ver antecedentes de esta unidad"), panel);
    BtnModificar = new QPushButton(q("Modificar"), panel);
    BtnAceptar = new QPushButton(q("Aceptar"), panel);
    BtnCancelar = new QPushButton(q("Cancelar"), panel);
    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {BtnAntecedentes, BtnModificar, BtnAceptar, BtnCancelar})
        botones->addWidget(boton);
    botones->addStretch();
    g->addLayout(botones, 6, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Hidden until mostrarBotonesDeDetalle() finds an edit going on in this window.
    BtnAceptar->hide();
    BtnCancelar->hide();

    connect(BtnAntecedentes, &QPushButton::clicked, this, [] {
        if (DM2->TablasAbiertas && !DM2->Reclamos->isEmpty())
            FormAntecedentes->exec();
    });
    // Neither this handler nor the one for BtnCancelar hides the buttons: when the table leaves
    // the edit state, stateChanged does it through mostrarBotonesDeDetalle().
    connect(BtnAceptar, &QPushButton::clicked, this, [] {
        if (!DM2->Reclamos->post())
            MensajeErr(DM2->Reclamos->lastError().message);
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [] { DM2->Reclamos->cancel(); });
    connect(BtnModificar, &QPushButton::clicked, this, [this] {
        if (DM2->TablasAbiertas)
            ModificarClick();
    });
    return panel;
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window is shown again after being hidden, for instance, and the tables must not be opened
    // a second time for that.
    if (mostrado_)
        return;
    // Raised before the work below, so a show event that comes while the tables are being opened
    // does not start it again.
    mostrado_ = true;
    MostrarPanelIzquierdo(true);
    LeerRegistro();
    // Nothing is loaded here directly; cargarDatos() does it when DM2 sends TablasReabiertas.
    DM2->AbrirTablas();
}

void TFormMain::cargarDatos()
{
    // The filters are cleared before the lists are read, since the reopened tables may hold other
    // buildings, suppliers and problems than those chosen before.
    FiltroEdificio.clear();
    FiltroEstado = FiltroProveedor = FiltroProblema = Todos;
    problema_.reset();
    TVProblemas->setCurrentItem(TVProblemas->topLevelItem(0));
    CargarEdificios();
    CargarProveedores();
    for (QComboBox *combo : {CBEdificios, CBReclamos, CBProveedores})
        combo->setCurrentIndex(0);
    LabelAdministracion->setText(DM2->Admin->fieldByName(q("NOMBRE"))->asString());
    LabelDate->setText(q("Hoy: ") + FechaLarga(1, sys::Clock::today()));
    AplicarFiltros();
}

// The tree was built again: the chosen problem is found again by its codes; one that is gone
// leaves the filter.
void TFormMain::buscarProblemaElegido()
{
    QTreeWidgetItem *todos = TVProblemas->topLevelItem(0);
    // Three outcomes: with nothing chosen it is the first item, with a choice still in the tree it
    // is that item, and with a choice that is gone it is null.
    QTreeWidgetItem *elegido = problema_ ? ItemDelProblema(*TVProblemas, *problema_) : todos;
    TVProblemas->setCurrentItem(elegido ? elegido : todos);
    if (elegido) {
        // The text is taken again because the description may have changed. The codes are the
        // same, so the claims' filter still holds and is not applied again.
        FiltroProblema = elegido->text(0);
        return;
    }
    problema_.reset();
    FiltroProblema = Todos;
    // With the tables closed there is nothing to filter yet; cargarDatos() applies the filters
    // once they are open.
    if (DM2->TablasAbiertas)
        AplicarFiltros();
}

bool TFormMain::eventFilter(QObject *objeto, QEvent *event)
{
    // QLabel has no double-click signal, so the event is caught here. Mostrar() gets the screen
    // position of the label's lower left corner. The event still goes on to the base class, and
    // the label receives it as usual.
    if (objeto == LabelDate && event->type() == QEvent::MouseButtonDblClick)
        FormAlmanaque->Mostrar(LabelDate->mapToGlobal(QPoint(0, LabelDate->height())));
    return QMainWindow::eventFilter(objeto, event);
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    DM2->CerrarTablas();
    event->accept();
}

void TFormMain::CargarEdificios()
{
    // The lambda empties whatever it fills, so running it again does not double the rows. Its
    // result tells whether the reading succeeded.
    LlenarYVolverALeer(*CBEdificios, *DM2->Edificios->database(), [this] {
        const QString actual = CBEdificios->currentText();
        // Both controls stay silent until the lambda ends. Otherwise clearing the list and adding
        // its first item would apply filters while the names and codes are half loaded.
        const QSignalBlocker callados[] = {QSignalBlocker(CBEdificios), QSignalBlocker(ListViewEdificios)};
        CBEdificios->clear();
        ListViewEdificios->clear();
        codigosEdificios_ = {-1};
        CBEdificios->addItem(Todos);
        ListViewEdificios->addItem(Todos);
        const bool leidos = LeerFilasOAvisar(*DM2->Edificios, LaListaDeEdificios(), [this](db::Table &edificios) {
            const QString nombre = edificios.fieldByName(q("NOMBRE"))->asString();
            // A blank name, or one that begins with @, is left out of the combo, the list and the
            // codes alike, so their positions still agree.
            if (nombre.trimmed().isEmpty() || nombre.startsWith(u'@'))
                return;
            CBEdificios->addItem(nombre);
            ListViewEdificios->addItem(nombre);
            codigosEdificios_ << int(edificios.fieldByName(q("COD"))->asInteger());
        });
        CBEdificios->setMaxVisibleItems(CBEdificios->count());
        Seleccionar(CBEdificios, actual);
        Seleccionar(ListViewEdificios, actual);
        ajustarPanelIzquierdo();
        return leidos;
    });
}

void TFormMain::ajustarPanelIzquierdo()
{
    int ancho = AnchoPanelIzquierdo;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int margenes = PanelIzquierdo->layout()->contentsMargins().left() + PanelIzquierdo->layout()->contentsMargins().right();
    // The width has to fit the longest text plus the frame, a scroll bar and the layout's margins.
    // TreeView1 is not measured, since its texts are fixed.
    for (const QAbstractItemView *lista : std::initializer_list<const QAbstractItemView *>{ListViewEdificios, ListViewProve, TVProblemas})
        ancho = std::max(ancho, lista->sizeHintForColumn(0) + 2 * lista->frameWidth() + barra + margenes);
    // The panel may take up to a third of the window, but not less than its base width of 156. In
    // a window of 900 a needed width of 350 is cut to 300 and one of 220 is kept; in a window of
    // 300 the limit is 156, not 100.
    anchoPanel_ = std::min(ancho, std::max(AnchoPanelIzquierdo, width() / 3));
    // A collapsed panel stays collapsed; the new width waits in anchoPanel_ until it is shown
    // again.
    if (VerPanelIzquierdo->isChecked())
        MostrarPanelIzquierdo(true);
}

void TFormMain::CargarProveedores()
{
    LlenarYVolverALeer(*CBProveedores, *DM2->Proveedores->database(), [this] {
        const QString actual = CBProveedores->currentText();
        const QSignalBlocker callados[] = {QSignalBlocker(CBProveedores), QSignalBlocker(ListViewProve)};
        CBProveedores->clear();
        ListViewProve->clear();
        CBProveedores->addItem(Todos);
        ListViewProve->addItem(Todos);
        // Read in the order of the byNombre index. No parallel list of codes is kept, because the
        // supplier filter goes by the name itself.
        const bool leidos = LeerFilasOAvisar(
            *DM2->Proveedores, LaListaDeProveedores(),
            [this](db::Table &proveedores) {
                const QString nombre = proveedores.fieldByName(q("NOMBRE"))->asString();
                CBProveedores->addItem(nombre);
                ListViewProve->addItem(nombre);
            },
            QString(), q("byNombre"));
        Seleccionar(CBProveedores, actual);
        Seleccionar(ListViewProve, actual);
        ajustarPanelIzquierdo();
        return leidos;
    });
}

void TFormMain::AplicarFiltros()
{
    FiltrosDeReclamos filtros;
    // The name's position in the combo is also its position in codigosEdificios_. A name that is
    // not there gives position -1, which is out of range, so value() returns its default, -1.
    if (!FiltroEdificio.isEmpty())
        filtros.edificio = codigosEdificios_.value(CBEdificios->findText(FiltroEdificio), -1);
    filtros.estado = FiltroEstado;
    filtros.proveedor = FiltroProveedor;
    // The text just says whether there is a problem filter; the codes in problema_ say which
    // problem it is.
    filtros.problema = FiltroProblema == Todos ? std::nullopt : problema_;
    // Tells the buildings window which building to stand on when it opens.
    DM2->EdificioFiltrado = FiltroEdificio;
    db::Table &reclamos = *DM2->Reclamos;
    // Filtering is switched off while the text changes, so the new filter takes effect in one step
    // when it is switched on again.
    reclamos.setFiltered(false);
    reclamos.setFilter(FiltroDeReclamos(filtros));
    reclamos.setFiltered(true);
    alinearFiltros();
    RefrescarEncabezado();
}

void TFormMain::alinearFiltros()
{
    const QString edificio = FiltroEdificio.isEmpty() ? Todos : FiltroEdificio;
    // The set the user has just touched already shows the choice, so just the other one is moved.
    // The flag serves for one pass: left up, the next choice in the left panel would not reach the
    // combos.
    if (FiltroDesdeCombos) {
        FiltroDesdeCombos = false;
        Seleccionar(ListViewEdificios, edificio);
        Seleccionar(ListViewProve, NombreDeProveedor(ListViewProve, FiltroProveedor));
        // The states hang from the root, so the search has to go down the branches. With no match,
        // value(0) gives null and the tree is left without a current item.
        const QList<QTreeWidgetItem *> estados = TreeView1->findItems(FiltroEstado, Qt::MatchExactly | Qt::MatchRecursive);
        TreeView1->setCurrentItem(estados.value(0));
        return;
    }
    Seleccionar(CBEdificios, edificio);
    Seleccionar(CBReclamos, FiltroEstado);
    Seleccionar(CBProveedores, NombreDeProveedor(ListViewProve, FiltroProveedor));
}

void TFormMain::QuitarFiltrosClick()
{
    if (!DM2->TablasAbiertas)
        return;
    FiltroEdificio.clear();
    FiltroEstado = FiltroProveedor = FiltroProblema = Todos;
    problema_.reset();
    Seleccionar(ListViewEdificios, Todos);
    Seleccionar(ListViewProve, Todos);
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TVProblemas->setCurrentItem(TVProblemas->topLevelItem(0));
    AplicarFiltros();
}

void TFormMain::RefrescarEncabezado()
{
    if (!DM2->TablasAbiertas)
        return;
    LabelEdificio->setText(Campo("EdificioName"));
    LabelUnidad->setText(Campo("UNIDAD"));
    LabelTelefono->setText(Campo("TELEFONO"));
    LabelPropietario->setText(Campo("NAMEPROP"));
    LabelReclamo->setText(Campo("NUMERO"));
    LabelProblema->setText(Campo("ProblemaDesc"));
    LabelDescripcion->setText(Campo("DESCRIPCIO"));
    ImageFoto->setVisible(!Campo("FOTOS").isEmpty());
    ImageParticular->setVisible(DM2->Reclamos->fieldByName(q("PARTICULAR"))->asBoolean());
    const QString estado = Campo("ESTADO");
    // At most one of the four marks stays visible; a state with no mark of its own, or an empty
    // one, hides them all.
    for (QLabel *marca : std::as_const(MarcasDeEstado))
        marca->setVisible(marca->objectName() == q("Marca") + estado);
    StatusPanel[1]->setText(ui::countText(q("Registros: %1"), DM2->Reclamos->recordCount()));
}

void TFormMain::ActualizarComandosDeReclamo()
{
    const db::Table &reclamos = *DM2->Reclamos;
    // The order of the tests matters: isEmpty() is asked just of a table that is open.
    // NuevoReclamo is not touched below, since adding a claim needs no current one.
    const bool hay = DM2->TablasAbiertas && reclamos.isOpen() && !reclamos.isEmpty();
    BorrarReclamo->setEnabled(hay);
    for (QPushButton *boton : {BtnModificar, BtnAntecedentes})
        boton->setEnabled(hay);
}

void TFormMain::mostrarBotonesDeDetalle()
{
    const db::Table::State estado = DM2->Reclamos->state();
    // These buttons are for an edit begun in this window's own details. The claims table is shared
    // with FormABM, so an edit that ModificarClick() starts, with EditandoReclamo already raised,
    // does not bring them up.
    const bool editando = isActiveWindow() && !EditandoReclamo && (estado == db::Table::State::Edit || estado == db::Table::State::Insert);
    BtnAceptar->setVisible(editando);
    BtnCancelar->setVisible(editando);
}

// The new claim is numbered over the whole table; the view comes back as it was.
void TFormMain::NuevoReclamoClick()
{
    db::Table &reclamos = *DM2->Reclamos;
    // Taken from the table and not rebuilt from the Filtro fields, so a filter left by the
    // "Consultas" window comes back too.
    const QString filtro = reclamos.filter();
    reclamos.setFiltered(false);
    reclamos.setFilter(QString());
    reclamos.setIndexName(QString());
    // FormABM is opened just over a row that was really appended; otherwise the table's error is
    // shown.
    if (!reclamos.append()) {
        MensajeErr(reclamos.lastError().message);
    } else {
        EditandoReclamo = false;
        FormABM->exec();
    }
    // Outside the if, so the filter and the order by number return whether the claim was added,
    // given up or refused.
    reclamos.setFilter(filtro);
    reclamos.setFiltered(true);
    reclamos.setIndexName(q("byNumero"));
    reclamos.first();
    RefrescarEncabezado();
}

// The claim's building and owner are found by their codes, never by their names.
void TFormMain::ModificarClick()
{
    db::Table &reclamos = *DM2->Reclamos;
    if (reclamos.isEmpty())
        return;
    db::Table &propietarios = *DM2->Propietarios;
    // findKey() also moves the buildings table to the claim's building. If the building is not
    // found, the owners are neither filtered nor searched, but the claim can still be edited.
    if (DM2->Edificios->findKey({reclamos.fieldByName(q("EDIFICIO_COD"))->asInteger()})) {
        propietarios.setIndexName(QString());
        propietarios.setFilter(q("EDIFICIO = %1").arg(NumeroDeFiltro(reclamos.fieldByName(q("EDIFICIO_COD"))->asInteger())));
        propietarios.setFiltered(true);
        // Searched after the filter is on, so the owner is looked for among those of the claim's
        // building.
        propietarios.findKey({reclamos.fieldByName(q("PROPIETARI"))->asFloat()});
    }
    // Raised before edit(), because the change of state reaches mostrarBotonesDeDetalle(), which
    // reads this flag.
    EditandoReclamo = true;
    if (reclamos.edit())
        FormABM->exec();
    else
        MensajeErr(reclamos.lastError().message);
    // Done whether or not the edit could begin: the owners table is shared, and a filter left on
    // would hide the other buildings' owners from the windows that use it.
    propietarios.setFiltered(false);
    propietarios.setFilter(QString());
    EditandoReclamo = false;
    RefrescarEncabezado();
}

void TFormMain::BorrarReclamoClick()
{
    db::Table &reclamos = *DM2->Reclamos;
    if (reclamos.isEmpty())
        return;
    // Built from the current row, the same one deleteRecord() removes. The \r characters split the
    // text into lines: building, owner and unit, date, state.
    const QString descripcion = Campo("EDIFICIO") + u'\r' + Campo("NAMEPROP") + q(" - ") + Campo("UNIDAD") + q("\rFecha: ")
        + Campo("FECHA") + q("\rEstado: ") + Campo("ESTADO");
    // Any answer other than Yes, closing the question included, leaves the claim in place.
    if (ConfirmarBorrado(q("Esta operación eliminará el reclamo seleccionado.\r¿Desea proceder?"), Campo("DESCRIPCIO"),
                         descripcion, int(TipoDeBorrado::Documento))
        != ui::Answer::Yes)
        return;
    if (!reclamos.deleteRecord())
        MensajeErr(reclamos.lastError().message);
    // Runs after a refused deletion as well, so the details match whichever row is current now.
    RefrescarEncabezado();
}

QVariant TFormMain::estiloDeCelda(int fila, int columna, int rol) const
{
    // An empty QVariant leaves the cell with the grid's ordinary look; just the number and the
    // state are styled here.
    if (columna != ColNumero && columna != ColEstado)
        return QVariant();
    if (rol == Qt::FontRole) {
        QFont negrita = DBGrid2->font();
        negrita.setBold(true);
        return negrita;
    }
    if (columna == ColNumero && rol == Qt::BackgroundRole) {
        const bool seleccionada = fila == DBGrid2->gridModel()->currentRow();
        // The due date is read from the row being drawn. Campo() would give the current claim's
        // date and colour the whole column alike.
        const auto fondo = FondoDelNumero(DBGrid2->fieldValue(fila, q("VENCIMIENTO")).toDate(), sys::Clock::now(), seleccionada);
        return fondo ? QVariant(*fondo) : QVariant();
    }
    if (columna == ColEstado && rol == Qt::ForegroundRole) {
        const QColor color = ColorDelEstado(DBGrid2->fieldValue(fila, q("ESTADO")).toString());
        // A state without a colour of its own gives an invalid one, and the text keeps the grid's
        // colour.
        return color.isValid() ? QVariant(color) : QVariant();
    }
    return QVariant();
}
