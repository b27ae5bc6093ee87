// The main window's controls, menus, tool bar and shortcut lists.
#include "quor/foundation/principal/TFormMain.h"

#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/ImagenesQuor.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The number packs blue in the high byte, then green, then red: 8421631 is 0x8080FF, so blue 128,
// green 128, red 255, a light red.
const QColor kColorPanelError = ColorDesdeBGR(8421631);

// Gives back the same pointer with its own type, so a control can be created, named and stored in
// one expression. Ownership is untouched: the parent passed to the constructor still deletes the
// widget.
template <typename W> W *Nombrado(W *widget, const char *nombre)
{
    widget->setObjectName(QString::fromLatin1(nombre));
    return widget;
}

QLabel *Etiqueta(const QString &texto, const char *nombre, QWidget *parent)
{
    return Nombrado(new QLabel(texto, parent), nombre);
}

// A link of the main window (the options panel's): underlined while the
// mouse is over it, clickable while enabled. It takes the press itself, as a button does: a press
// left to the window is one that a window manager, or a style that drags windows by their empty
// areas, may take, and the click is lost.
class Enlace : public QLabel
{
public:
    // The callback is called with no check for an empty function, so it must be a real one:
    // calling an empty std::function throws.
    Enlace(const QString &texto, std::function<void()> clic, QWidget *parent)
        : QLabel(texto, parent), clic_(std::move(clic))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent *) override { subrayar(true); }
    void leaveEvent(QEvent *) override { subrayar(false); }
    // Accepting the left press makes this label receive the matching release, where the click is
    // decided. Any other button is left unaccepted and goes on to the parent.
    void mousePressEvent(QMouseEvent *evento) override { evento->setAccepted(evento->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent *evento) override
    {
        // The underline goes off on release even if the mouse is still over the link, before the
        // command runs; it returns the next time the mouse enters.
        subrayar(false);
        // As with a button, dragging off the link before releasing cancels the click. The position
        // is relative to the label, so it can be compared with rect() directly.
        if (isEnabled() && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            clic_();
    }

private:
    void subrayar(bool si)
    {
        QFont f = font();
        // A disabled link stays plain under the mouse, while a call with false clears the
        // underline whatever the enabled state.
        f.setUnderline(si && isEnabled());
        setFont(f);
    }
    std::function<void()> clic_;
};

// The red bar that asks for a click ("Haga clic aquí para corregir el problema"): a click
// anywhere on it runs its command, as on its link, since a person clicks the words the bar shows,
// not only the one drawn as a link. Its texts take no mouse event of their own, so every press and
// release is the bar's; it takes the press itself, so that no window manager or style takes it.
class BarraClicable : public QWidget
{
public:
    BarraClicable(std::function<void()> clic, QWidget *parent) : QWidget(parent), clic_(std::move(clic))
    {
        setCursor(Qt::PointingHandCursor);
    }
    // A text of the bar; `enlace` is the one drawn as a link, underlined while the mouse is over the bar.
    QLabel *texto(const QString &texto, bool enlace = false)
    {
        // The label belongs to the bar but has no place in it yet: the caller must add it to the
        // bar's layout.
        auto *etiqueta = new QLabel(texto, this);
        etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
        // One link is remembered per bar. A second text created with `enlace` true would take over
        // the underlining from the first.
        if (enlace)
            enlace_ = etiqueta;
        return etiqueta;
    }

protected:
    void enterEvent(QEnterEvent *) override { subrayar(true); }
    void leaveEvent(QEvent *) override { subrayar(false); }
    void mousePressEvent(QMouseEvent *evento) override { evento->setAccepted(evento->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent *evento) override
    {
        // The rectangle is that of the whole bar, so a press on one text and a release on another
        // still count as one click.
        if (isEnabled() && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            clic_();
    }

private:
    void subrayar(bool si)
    {
        // A bar whose texts were all created without `enlace` has nothing to underline, and
        // passing the mouse over it does nothing.
        if (!enlace_)
            return;
        QFont f = enlace_->font();
        f.setUnderline(si && isEnabled());
        enlace_->setFont(f);
    }
    std::function<void()> clic_;
    QLabel *enlace_ = nullptr;
};

// A list of cheques: no column headers, three columns (the third right-aligned), whole rows.
QTreeWidget *ListaCheques(const char *nombre, QWidget *parent)
{
    auto *lista = Nombrado(new QTreeWidget(parent), nombre);
    lista->setColumnCount(3);
    lista->setHeaderHidden(true);
    // The rows are a flat list, so the space for expand arrows at the left is dropped.
    lista->setRootIsDecorated(false);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setColumnWidth(0, 75);
    lista->setColumnWidth(1, 80);
    // A tree's header stretches its last column by default, so this width gives way to the room
    // left by the other two: in a view 300 wide, 300 - 75 - 80 leaves 145.
    lista->setColumnWidth(2, 75);
    return lista;
}

// A panel with a title line, its "x" button (which runs `cerrar`) and room below for its content.
QWidget *PanelConTitulo(const QString &titulo, const char *nombre, const QString &cerrar,
                        TFormMain *ventana, QVBoxLayout *&contenido)
{
    // The window is only the first parent. Adding the panel to a layout or splitter later hands it
    // to the widget that holds it.
    auto *panel = Nombrado(new QWidget(ventana), nombre);
    // `contenido` is an output: whatever it pointed to before is replaced by this panel's layout,
    // and what the caller adds to it lands below the title line.
    contenido = new QVBoxLayout(panel);
    contenido->setContentsMargins(2, 2, 2, 2);
    auto *linea = new QHBoxLayout;
    // The title is placed inside rich text, so it is escaped first: "A & B" becomes "A &amp; B"
    // and is shown as written. The stretch of 1 pushes the button to the right edge.
    linea->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(titulo.toHtmlEscaped()), panel), 1);
    auto *x = new QToolButton(panel);
    x->setText(QStringLiteral("x"));
    x->setAutoRaise(true);
    // The button does not hide the panel itself; it runs the command, as the menu entry with the
    // same id does. The id is captured by copy because the parameter is gone by the time of the
    // click.
    QObject::connect(x, &QToolButton::clicked, ventana, [ventana, cerrar] { ventana->Ejecutar(cerrar); });
    linea->addWidget(x);
    contenido->addLayout(linea);
    return panel;
}

} // namespace

// Creates an action owned by the window and files it under its command id. Menus, pop-up menus and
// the tool bar each make their own action for a command, so one id can have several, and
// `acciones_` keeps them together for ActualizarDisponibilidad.
QAction *TFormMain::NuevaAccion(const QString &titulo, const QString &id)
{
    auto *accion = new QAction(titulo, this);
    accion->setData(id);
    // An action without id runs nothing, is not filed, and stays enabled, since
    // ActualizarDisponibilidad cannot find it.
    if (!id.isEmpty()) {
        connect(accion, &QAction::triggered, this, [this, id] { Ejecutar(id); });
        acciones_[id] << accion;
        accion->setEnabled(Comandos::instancia().disponible(id));
    }
    return accion;
}

// Asks once whether the command is available and passes the answer to each action and shortcut
// that carries the id. An id with no action filed gives an empty list, so calling with it is
// harmless.
void TFormMain::ActualizarDisponibilidad(const QString &id)
{
    const bool disponible = Comandos::instancia().disponible(id);
    for (QAction *accion : acciones_.value(id))
        accion->setEnabled(disponible);
    // Both lists are read without a null check, so CrearAccesos must have run before this is
    // called. Their items are matched by the id stored in Qt::UserRole; an unavailable one loses
    // all its flags and can be neither selected nor clicked.
    for (QListWidget *lista : {LVPrincipal, LVArchivos})
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toString() == id)
                lista->item(i)->setFlags(disponible ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

// Builds the menu bar from a flat table in which position gives the structure, then the three
// pop-up menus.
void TFormMain::CrearMenus()
{
    QMenu *menu = nullptr;
    QMenu *submenu = nullptr;
    // `menu` and `submenu` remember the last ones opened, so order matters: a level 0 row must
    // come before its commands, and a row with empty id before its level 2 commands. For example,
    // the levels 0, 1 (with id), 1 (no id), 2 give a menu with one command and a submenu holding
    // another.
    for (const ItemMenu &item : MenuPrincipal()) {
        if (item.nivel == 0) {
            menu = menuBar()->addMenu(item.titulo);
        } else if (item.id.isEmpty()) {
            submenu = menu->addMenu(item.titulo);
        } else {
            QAction *accion = NuevaAccion(item.titulo, item.id);
            accion->setShortcut(QKeySequence(item.atajo));
            // The "Ver" prefix alone decides this, so a new command whose id starts with those
            // letters becomes a check box in the menu.
            accion->setCheckable(item.id.startsWith(QLatin1String("Ver"))); // the view toggles
            // View toggles start checked and other commands unchecked. Setting the mark from code
            // does not emit `triggered`, so no command runs here.
            accion->setChecked(accion->isCheckable());
            // This one is created and filed like the rest but kept out of sight; enabling it
            // through ActualizarDisponibilidad does not show it.
            accion->setVisible(item.id != ComandoMain::DebitosAutomaticos);
            (item.nivel == 2 ? submenu : menu)->addAction(accion);
        }
    }
    const auto popup = [this](const QList<ItemComando> &items, const char *nombre) {
        auto *m = Nombrado(new QMenu(this), nombre);
        for (const ItemComando &item : items)
            m->addAction(NuevaAccion(item.titulo, item.id));
        return m;
    };
    // The cheque button of the tool bar takes this menu when it is created, so CrearMenus has to
    // run before CrearBarraBotones. The other two are looked up only when the user asks for a
    // context menu.
    PopupMenu1 = popup(MenuCheques(), "PopupMenu1");
    PopupMenu2 = popup(MenuRecordatorios(), "PopupMenu2");
    PopupMenu3 = popup(MenuCalendario(), "PopupMenu3");
}

void TFormMain::CrearBarraBotones()
{
    ToolBar1 = Nombrado(addToolBar(QStringLiteral("Botones")), "ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(32, 32));
    for (const ItemComando &item : BotonesPrincipales()) {
        QWidget *boton;
        // A row without id marks the place of the cheque button, which has no command of its own:
        // pressing it opens PopupMenu1 at once.
        if (item.id.isEmpty()) {
            auto *cheques = new QToolButton(ToolBar1);
            cheques->setObjectName(QStringLiteral("ToolButtonCheques"));
            cheques->setMenu(PopupMenu1);
            cheques->setPopupMode(QToolButton::InstantPopup);
            cheques->setIcon(IconoComando(QStringLiteral("TFormCheques")));
            ToolBar1->addWidget(cheques);
            boton = cheques;
        } else {
            QAction *accion = NuevaAccion(item.titulo, item.id);
            accion->setToolTip(item.titulo);
            accion->setIcon(IconoComando(item.id));
            if (item.id == ComandoMain::NuevaNota) {
                // The window holds the shortcut too, so Ctrl+N works with the tool bar hidden.
                accion->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
                addAction(accion);
            }
            ToolBar1->addAction(accion);
            // The tool bar makes the button when the action is added, so it can be fetched only
            // after addAction.
            boton = ToolBar1->widgetForAction(accion);
        }
        // Around a 32 by 32 icon this leaves 6 pixels on each side and 3 above and below.
        boton->setFixedSize(44, 38);
    }
}

void TFormMain::CrearAccesos()
{
    PanelLeft = Nombrado(new QWidget(this), "PanelLeft");
    auto *layout = new QVBoxLayout(PanelLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = Nombrado(new QTabWidget(PanelLeft), "PageControl1");
    layout->addWidget(PageControl1);
    const auto lista = [this](const QList<ItemComando> &items, const QString &pestania, const char *nombre) {
        auto *lv = Nombrado(new QListWidget(PageControl1), nombre);
        lv->setViewMode(QListView::IconMode);
        lv->setFlow(QListView::TopToBottom);
        // With the top-to-bottom flow, this keeps the shortcuts in a single column that scrolls
        // instead of starting a second one.
        lv->setWrapping(false);
        lv->setMovement(QListView::Static);
        lv->setIconSize(QSize(32, 32));
        lv->setGridSize(QSize(110, 64));
        lv->setWordWrap(true);
        for (const ItemComando &item : items) {
            // Creating the item with the list as parent already adds it, so there is no addItem
            // call.
            auto *it = new QListWidgetItem(IconoComando(item.id), item.titulo, lv);
            // The id travels with the item; ActualizarDisponibilidad finds the shortcut by it, not
            // by its title or position.
            it->setData(Qt::UserRole, item.id);
        }
        connect(lv, &QListWidget::itemClicked, this, [this, lv] { AccesoClick(lv); });
        PageControl1->addTab(lv, pestania);
        return lv;
    };
    LVPrincipal = lista(AccesosPrincipal(), QStringLiteral("Principal"), "LVPrincipal");
    LVArchivos = lista(AccesosArchivos(), QStringLiteral("Archivos"), "LVArchivos");
    // FormShow subtracts this width when it divides the screen: on one 1920 wide with a right
    // panel of 240, (1920 - 240 - 160) / 2 gives the deferred cheques 760.
    PanelLeft->setFixedWidth(160);
}

// Builds the central area from top to bottom, then the status bar and the timer. The tool bar must
// exist already, because its pointer is stored in `paneles_` below; the left panel is made from
// here, through CrearAccesos.
void TFormMain::CrearPaneles()
{
    auto *central = new QWidget(this);
    central->setAutoFillBackground(true);
    auto *vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    setCentralWidget(central);

    // Title strip.
    PanelTitleHome = Nombrado(new QWidget(central), "PanelTitleHome");
    PanelTitleHome->setAutoFillBackground(true);
    auto *titulo = new QHBoxLayout(PanelTitleHome);
    auto *textoTitulo = Etiqueta(QStringLiteral("Quor - Programa de Liquidación de Expensas"), "LabelTitleHome", PanelTitleHome);
    QFont grande = textoTitulo->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    textoTitulo->setFont(grande);
    LabelNombreAdmin = Etiqueta(QString(), "LabelNombreAdmin", PanelTitleHome);
    LabelNombreAdmin->setFont(grande);
    LabelNombreAdmin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titulo->addWidget(textoTitulo);
    // The stretch gives this label the rest of the strip, and its right alignment then puts the
    // administrator's name at the far edge.
    titulo->addWidget(LabelNombreAdmin, 1);
    vertical->addWidget(PanelTitleHome);

    // Data-error panel, with the link "aquí" in the gap of its text; the whole bar opens the
    // data source.
    auto *barra = new BarraClicable([this] { Ejecutar(QStringLiteral("TFormParametros")); }, central);
    // `barra` keeps the concrete type, which is needed below to create the texts through texto().
    PanelError = Nombrado(barra, "PanelError");
    PanelError->setAutoFillBackground(true);
    QPalette rojo = PanelError->palette();
    // The colour shows only because the panel fills its own background; without that, a plain
    // child widget leaves its parent's showing.
    rojo.setColor(QPalette::Window, kColorPanelError);
    PanelError->setPalette(rojo);
    auto *error = new QHBoxLayout(PanelError);
    // The three labels must read as one sentence, so the layout adds no gap and the spaces around
    // "aquí" are part of the neighbouring texts.
    error->setSpacing(0);
    error->addWidget(barra->texto(QStringLiteral("Error de acceso a los datos. Haga clic ")));
    LabelAqui = Nombrado(barra->texto(QStringLiteral("aquí"), true), "LabelAqui");
    error->addWidget(LabelAqui);
    error->addWidget(barra->texto(QStringLiteral(" para corregir el problema")), 1);
    // Stays hidden until setPanelErrorVisible(true).
    PanelError->hide();
    vertical->addWidget(PanelError);

    auto *cuerpo = new QHBoxLayout;
    vertical->addLayout(cuerpo, 1);
    // Creates PanelLeft, so it has to come before the next line.
    CrearAccesos();
    cuerpo->addWidget(PanelLeft);

    // Centre: the date line and the two cheque panels.
    auto *centro = new QVBoxLayout;
    auto *fecha = new QHBoxLayout;
    fecha->setContentsMargins(4, 2, 4, 2);
    fecha->setSpacing(6);
    fecha->addWidget(new QLabel(QStringLiteral("Hoy:"), central));
    LabelFecha = Etiqueta(QString(), "LabelFecha", central);
    fecha->addWidget(LabelFecha, 1);
    centro->addLayout(fecha);
    Splitter1 = Nombrado(new QSplitter(Qt::Horizontal, central), "Splitter1");
    // Dragging the divider stops at each panel's minimum width, 148 and 48, so a panel cannot be
    // lost by squeezing it to nothing.
    Splitter1->setChildrenCollapsible(false);
    // `dia` and `lista` are references to the window's own pointers, so each call fills in the
    // label and list members of its panel while returning the panel itself.
    const auto panelCheques = [this](const QString &titulo, const char *nombre, const QString &cerrar,
                                     const char *nombreDia, QLabel *&dia, const char *nombreLista, QTreeWidget *&lista) {
        QVBoxLayout *contenido = nullptr;
        QWidget *panel = PanelConTitulo(titulo, nombre, cerrar, this, contenido);
        dia = Etiqueta(QString(), nombreDia, panel);
        dia->hide(); // until there is a cheque to speak of
        lista = ListaCheques(nombreLista, panel);
        contenido->addWidget(dia);
        contenido->addWidget(lista, 1);
        return panel;
    };
    PanelDiferidos = panelCheques(QStringLiteral("Cheques diferidos"), "PanelDiferidos", ComandoMain::VerChequesDiferidos,
                                  "LabelDayDiferidos", LabelDayDiferidos, "ListViewDiferidos", ListViewDiferidos);
    PanelDiferidos->setMinimumWidth(148);
    PanelCheques = panelCheques(QStringLiteral("Cheques en cartera"), "PanelCheques", ComandoMain::VerChequesCartera,
                                "LabelDayCheques", LabelDayCheques, "ListViewCheques", ListViewCheques);
    // The same 48 is the floor FormShow uses for this panel when the deferred cheques take most of
    // the splitter.
    PanelCheques->setMinimumWidth(48);
    Splitter1->addWidget(PanelDiferidos);
    Splitter1->addWidget(PanelCheques);
    // Index 1 is PanelCheques: it takes the extra width when the window grows, and the deferred
    // cheques keep the size they were given.
    Splitter1->setStretchFactor(1, 1);
    centro->addWidget(Splitter1, 1);
    cuerpo->addLayout(centro, 1);

    // Right: calendar, quick links, reminders and the desktop picture.
    PanelOpciones = Nombrado(new QWidget(central), "PanelOpciones");
    // A first value: FormShow raises it when the calendar needs more. A calendar asking for 250
    // gives 250 + 16 = 266, while one asking for 200 leaves 240.
    PanelOpciones->setMinimumWidth(240);
    auto *opciones = new QVBoxLayout(PanelOpciones);
    opciones->setContentsMargins(0, 0, 0, 0);
    // Reused for two panels: it points to the calendar's layout until the reminders panel is
    // created, so the calendar's widgets must be added before that.
    QVBoxLayout *contenido = nullptr;
    PanelCalendario = PanelConTitulo(QStringLiteral(" Calendario"), "PanelCalendario", ComandoMain::VerCalendario, this, contenido);
    LabelTime = Etiqueta(QString(), "LabelTime", PanelCalendario);
    LabelCalendario = Etiqueta(QString(), "LabelCalendario", PanelCalendario);
    LabelDia = Etiqueta(QString(), "LabelDia", PanelCalendario);
    Calendar1 = Nombrado(new QCalendarWidget(PanelCalendario), "Calendar1");
    Calendar1->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Calendar1, &QCalendarWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu3->popup(Calendar1->mapToGlobal(p)); });
    // Setting the date the calendar already has emits nothing, which is why the first show cannot
    // count on this signal and calls Calendar1Click itself through MostrarDatos.
    connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] { Calendar1Click(); });
    ImageNavidad = Etiqueta(QString(), "ImageNavidad", PanelCalendario);
    ImageNavidad->setPixmap(ImagenNavidad(QSize(48, 48)));
    auto *lineaHora = new QHBoxLayout;
    lineaHora->addWidget(LabelTime);
    lineaHora->addStretch(1);
    lineaHora->addWidget(LabelCalendario);
    lineaHora->addWidget(LabelDia);
    contenido->addLayout(lineaHora);
    contenido->addWidget(Calendar1, 0, Qt::AlignHCenter);
    contenido->addWidget(ImageNavidad, 0, Qt::AlignHCenter);
    opciones->addWidget(PanelCalendario);

    auto *enlaces = Nombrado(new QWidget(PanelOpciones), "PanelEnlaces");
    auto *rejilla = new QGridLayout(enlaces);
    LabelQtyCheques = Etiqueta(QStringLiteral("0"), "LabelQtyCheques", enlaces);
    LabelQtyDiferidos = Etiqueta(QStringLiteral("0"), "LabelQtyDiferidos", enlaces);
    LabelQtyRecordatorios = Etiqueta(QStringLiteral("0"), "LabelQtyRecordatorios", enlaces);
    ImageAlarma = Etiqueta(QString(), "ImageAlarma", enlaces);
    ImageAlarma->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    ImageAlarma->hide();
    // Each link runs a command by id, the same id as the matching menu toggle and panel "x", so
    // the three go through one path in Ejecutar. The inner function copies the id because the
    // parameter does not outlive the call.
    const auto enlace = [this, enlaces](const QString &texto, const QString &id, const char *nombre) {
        return Nombrado(new Enlace(texto, [this, id] { Ejecutar(id); }, enlaces), nombre);
    };
    LinkCheques = enlace(QStringLiteral("Cheques en cartera"), ComandoMain::VerChequesCartera, "LinkCheques");
    LinkDiferidos = enlace(QStringLiteral("Cheques diferidos"), ComandoMain::VerChequesDiferidos, "LinkDiferidos");
    LinkRecordatorios = enlace(QStringLiteral("Ver recordatorios"), ComandoMain::VerRecordatorios, "LinkRecordatorios");
    LinkCalendario = enlace(QStringLiteral("Ver calendario"), ComandoMain::VerCalendario, "LinkCalendario");
    rejilla->addWidget(LabelQtyCheques, 0, 0);
    rejilla->addWidget(LinkCheques, 0, 1);
    rejilla->addWidget(LabelQtyDiferidos, 1, 0);
    rejilla->addWidget(LinkDiferidos, 1, 1);
    rejilla->addWidget(LabelQtyRecordatorios, 2, 0);
    rejilla->addWidget(LinkRecordatorios, 2, 1);
    rejilla->addWidget(ImageAlarma, 2, 2);
    rejilla->addWidget(LinkCalendario, 3, 1);
    rejilla->setColumnStretch(1, 1);
    opciones->addWidget(enlaces);

    // From here `contenido` is the layout of the reminders panel.
    PanelRecordatorio = PanelConTitulo(QStringLiteral("  Recordatorios"), "PanelRecordatorio", ComandoMain::VerRecordatorios, this, contenido);
    ListViewRecordatorios = Nombrado(new QTreeWidget(PanelRecordatorio), "ListViewRecordatorios");
    ListViewRecordatorios->setHeaderHidden(true);
    ListViewRecordatorios->setRootIsDecorated(false);
    // Rows are placed by their first column as they are added, so a row's position is not the
    // order in which it was inserted.
    ListViewRecordatorios->setSortingEnabled(true);
    ListViewRecordatorios->sortByColumn(0, Qt::AscendingOrder);
    ListViewRecordatorios->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scrolling view reports the point relative to its viewport, not to the whole widget, so the
    // viewport does the conversion; otherwise the menu could open slightly off the pointer.
    connect(ListViewRecordatorios, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(ListViewRecordatorios->viewport()->mapToGlobal(p)); });
    contenido->addWidget(ListViewRecordatorios, 1);
    opciones->addWidget(PanelRecordatorio, 1);

    ImageDesktop = Etiqueta(QString(), "ImageDesktop", PanelOpciones);
    // The built-in picture is the starting one; MostrarImagenEscritorio replaces or clears it once
    // the themes table can be read.
    ImageDesktop->setPixmap(ImagenEscritorio());
    ImageDesktop->setAlignment(Qt::AlignCenter);
    opciones->addWidget(ImageDesktop);
    cuerpo->addWidget(PanelOpciones);

    // Links each view command to the widget it stands for, under the ids used by the menu toggles.
    // A new panel with a toggle needs its entry here.
    paneles_ = {{ComandoMain::VerBarraBotones, ToolBar1},
                {ComandoMain::VerPanelBotones, PanelLeft},
                {ComandoMain::VerCalendario, PanelCalendario},
                {ComandoMain::VerRecordatorios, PanelRecordatorio},
                {ComandoMain::VerChequesCartera, PanelCheques},
                {ComandoMain::VerChequesDiferidos, PanelDiferidos}};

    StatusBar1 = new BarraEstado(this);
    setStatusBar(StatusBar1);
    // Must follow the assignment above, which replaces the whole map and would drop an entry
    // inserted earlier.
    paneles_.insert(ComandoMain::VerBarraEstado, StatusBar1);

    Timer1 = Nombrado(new QTimer(this), "Timer1");
    // One tick per second. The timer is left stopped here; FormShow starts it after showing the
    // time once, so the clock is not blank for the first second.
    Timer1->setInterval(1000);
}
