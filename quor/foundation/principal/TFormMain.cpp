/*
 * Sets up the main window and runs its commands. The constructor declares the commands, builds the
 * menus, tool bar and panels, registers the actions, and then applies the options read from the
 * settings file. A command started through Ejecutar goes to the registry, whose actions call back
 * into the window. Changes to the view meet in MostrarPanel, which keeps panel, check mark and
 * quick links in step. The destructor withdraws the actions that refer to the window.
 */
#include "quor/foundation/principal/TFormMain.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/ImagenesQuor.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

TFormMain *FormMain = nullptr;

namespace {

// The on-line help page. A reserved placeholder: the maker's help address goes here.
const QString kPaginaAyuda = QStringLiteral("https://quor.example/ayuda");

// The desktop's programs that stand in for the calculator and the notepad of the office's
// computers, in order of preference.
const QStringList kCalculadoras = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"), QStringLiteral("xcalc")};
const QStringList kEditores = {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),
                               QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("xed")};

// Gives the full path of the first program found on the search path, or an empty string when none
// is installed.
QString PrimerPrograma(const QStringList &programas)
{
    for (const QString &p : programas)
        if (const QString ruta = QStandardPaths::findExecutable(p); !ruta.isEmpty())
            return ruta;
    return {};
}

bool EsVentanaDeCaja(const QString &id)
{
    return id == QLatin1String("TFormCobranzas") || id == QLatin1String("TFormPagos");
}

} // namespace

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Quor Expensas"));
    move(0, 0);

    DirAplicacion = CarpetaPrograma();
    QDir().mkpath(DirAplicacion + QStringLiteral("Net"));      // failures are ignored: the data
    QDir().mkpath(DirAplicacion + QStringLiteral("Private"));  // module reports unusable folders

    // The order matters: RegistrarComandosPropios walks `paneles_`, and AplicarOpciones further
    // down uses the panels and the menu action of VerOrigenDatos without a null test, so the
    // controls must exist before either runs.
    DeclararComandosMain();
    CrearMenus();
    CrearBarraBotones();
    CrearPaneles();
    RegistrarComandosPropios();
    RegistrarComandosRecordatorios();
    ConectarPaneles();
    connect(&Comandos::instancia(), &Comandos::disponibilidadCambiada, this, &TFormMain::ActualizarDisponibilidad);
    // Commands registered before the connection above sent their signal to nobody, so each item is
    // brought up to date once by hand.
    for (const QString &id : acciones_.keys())
        ActualizarDisponibilidad(id);

    OpcionesPantalla opciones;
    // A failure is reported but does not stop the start: the window goes on with `opciones` as it
    // stands.
    if (!LeerConfiguracion(opciones))
        MensajeError(QStringLiteral("No se pudo crear el archivo de configuración ") + ArchivoConfiguracion());
    AplicarOpciones(opciones);

    ImageNavidad->setVisible(TemporadaNavidad(sys::Clock::today()));
    ColorFormulario = Qt::white;
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    connect(Timer1, &QTimer::timeout, this, &TFormMain::MostrarHora);
    // The clock goes on while the program waits for the server, when no timer runs.
    ui::ServerWaitIndicator::keepUpdated(this, [this] { MostrarHora(); });
}

void TFormMain::MostrarHora()
{
    LabelTime->setText(sys::Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
}

TFormMain::~TFormMain()
{
    // The registry outlives the window: neither its signal nor its actions may reach a window that
    // is gone (the dialogs it owns unregister their commands while it is being destroyed).
    disconnect(&Comandos::instancia(), nullptr, this, nullptr);
    if (DM1)
        disconnect(DM1->Admin, nullptr, this, nullptr);
    // The notes, closed ones included, go while the list that follows them still exists.
    qDeleteAll(findChildren<TFormNotas *>(Qt::FindDirectChildrenOnly));
    // An empty function replaces each action that would call into this window. The help page,
    // calculator and notepad are left out because their actions hold nothing of the window.
    for (const QString &id : {ComandoMain::Salir, ComandoMain::VerBarraBotones, ComandoMain::VerBarraEstado,
                              ComandoMain::VerPanelBotones, ComandoMain::VerCalendario,
                              ComandoMain::VerRecordatorios, ComandoMain::VerChequesCartera,
                              ComandoMain::VerChequesDiferidos, ComandoMain::VerOrigenDatos,
                              ComandoMain::AgregarRecordatorio, ComandoMain::BorrarRecordatorio,
                              ComandoMain::MarcarCumplido, ComandoMain::MarcarPendiente, ComandoMain::NuevaNota})
        Comandos::instancia().registrar(id, {});
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::RegistrarComandosPropios()
{
    Comandos &registro = Comandos::instancia();
    registro.registrar(ComandoMain::Salir, [this] { close(); });
    // The id is captured by value, since the loop variable is gone by the time the command runs.
    for (const QString &id : paneles_.keys())
        registro.registrar(id, [this, id] { AlternarPanel(id); });
    registro.registrar(ComandoMain::VerOrigenDatos, [this] {
        QAction *accion = AccionMenu(ComandoMain::VerOrigenDatos);
        StatusBar1->setTexto(1, accion->isChecked() ? DirDatos : QString());
    });
    registro.registrar(ComandoMain::NuevaNota, [this] { NuevaNota(); });
    registro.registrar(ComandoMain::AyudaWeb, [] { EjecutarArchivo(kPaginaAyuda); });
    // A program that is not installed leaves its command without an action, so its items stay
    // disabled. A started one is detached and outlives Quor.
    for (const auto &[id, programas] : {std::pair{ComandoMain::Calculadora, kCalculadoras},
                                        std::pair{ComandoMain::BlockDeNotas, kEditores}})
        if (const QString programa = PrimerPrograma(programas); !programa.isEmpty())
            registro.registrar(id, [programa] { QProcess::startDetached(programa, {}); });
}

QAction *TFormMain::AccionMenu(const QString &id) const
{
    const QList<QAction *> lista = acciones_.value(id);
    // The menu bar's action must be the first one listed for its id, which is why the constructor
    // calls CrearMenus before CrearBarraBotones.
    return lista.isEmpty() ? nullptr : lista.first();
}

void TFormMain::Ejecutar(const QString &id, bool desdeAccesos)
{
    if (!Comandos::instancia().ejecutar(id))
        return;
    // Reached only if the command ran. TFormCobranzas started from the menu refreshes the
    // reminders here; from a shortcut list it does not.
    if (EsVentanaDeCaja(id) && !desdeAccesos)
        Calendar1Click();
    if (id == QLatin1String("TFormAdmin"))
        StatusBar1->update();
}

void TFormMain::AccesoClick(QListWidget *lista)
{
    // The current item can remain after its selection is cleared, hence the separate isSelected()
    // test.
    QListWidgetItem *item = lista->currentItem();
    if (!DatosOK || !item || !item->isSelected())
        return;
    StatusBar1->setTexto(0, item->text());
    Ejecutar(item->data(Qt::UserRole).toString(), true);
}

void TFormMain::AlternarPanel(const QString &id)
{
    // isHidden() tells the panel's own setting, whereas isVisible() is also false while the main
    // window itself is not shown. The id must be a key of `paneles_`, or the pointer is null.
    MostrarPanel(id, paneles_.value(id)->isHidden());
}

void TFormMain::MostrarPanel(const QString &id, bool mostrar)
{
    QWidget *panel = paneles_.value(id);
    // The deferred panel's width is noted before the cheques panel goes, because the splitter then
    // gives it the freed space. `mostrada_` keeps out the calls made during construction, when
    // there is no real layout to measure.
    if (id == ComandoMain::VerChequesCartera && !mostrar && !panel->isHidden() && mostrada_)
        anchoDiferidos_ = PanelDiferidos->width();
    panel->setVisible(mostrar);
    // With a splitter 600 wide and a noted width of 250, the panels get 250 and 350. With 580
    // noted, the cheques panel asks for 48 rather than 20, so it does not come back as a sliver.
    if (id == ComandoMain::VerChequesCartera && mostrar && !PanelDiferidos->isHidden())
        Splitter1->setSizes({anchoDiferidos_, qMax(Splitter1->width() - anchoDiferidos_, 48)});
    if (QAction *accion = AccionMenu(id))
        accion->setChecked(mostrar);
    ActualizarEnlaces();
    // The alarm depends on whether this panel is hidden, so it has to be worked out again after
    // the change.
    if (id == ComandoMain::VerRecordatorios)
        ActualizarAvisoRecordatorios();
}

void TFormMain::ActualizarEnlaces()
{
    // A quick link is enabled only while its panel is hidden.
    LinkCheques->setEnabled(PanelCheques->isHidden());
    LinkDiferidos->setEnabled(PanelDiferidos->isHidden());
    LinkRecordatorios->setEnabled(PanelRecordatorio->isHidden());
    LinkCalendario->setEnabled(PanelCalendario->isHidden());
}

// Reads the state back from the controls, so no separate copy of the options has to be maintained.
// It uses isHidden() so that the answer does not depend on the main window being on screen.
OpcionesPantalla TFormMain::Opciones() const
{
    OpcionesPantalla o;
    o.barraBotones = !ToolBar1->isHidden();
    o.barraEstado = !StatusBar1->isHidden();
    o.calendario = !PanelCalendario->isHidden();
    o.recordatorios = !PanelRecordatorio->isHidden();
    o.chequesCartera = !PanelCheques->isHidden();
    o.chequesDiferidos = !PanelDiferidos->isHidden();
    o.origenDatos = AccionMenu(ComandoMain::VerOrigenDatos)->isChecked();
    o.panelBotones = !PanelLeft->isHidden();
    o.panel = PageControl1->currentIndex();
    o.colorBarraTitulo = int(ColorABGR(PanelTitleHome->palette().color(QPalette::Window)));
    return o;
}

void TFormMain::AplicarOpciones(const OpcionesPantalla &o)
{
    MostrarPanel(ComandoMain::VerBarraBotones, o.barraBotones);
    MostrarPanel(ComandoMain::VerBarraEstado, o.barraEstado);
    MostrarPanel(ComandoMain::VerCalendario, o.calendario);
    MostrarPanel(ComandoMain::VerRecordatorios, o.recordatorios);
    MostrarPanel(ComandoMain::VerChequesCartera, o.chequesCartera);
    MostrarPanel(ComandoMain::VerChequesDiferidos, o.chequesDiferidos);
    MostrarPanel(ComandoMain::VerPanelBotones, o.panelBotones);
    AccionMenu(ComandoMain::VerOrigenDatos)->setChecked(o.origenDatos);
    // A saved tab number may not fit: with two tabs, 5 becomes 1 and -1 becomes 0.
    PageControl1->setCurrentIndex(qBound(0, o.panel, PageControl1->count() - 1));
    QPalette titulo = PanelTitleHome->palette();
    // The colour travels in a signed field: 0xFF000000 would be held as -16777216, and the cast to
    // quint32 restores the same bits.
    titulo.setColor(QPalette::Window, ColorDesdeBGR(quint32(o.colorBarraTitulo)));
    PanelTitleHome->setPalette(titulo);
    // ColorTitulo must follow the strip, because MostrarTemas repaints the strip from it when the
    // dialog is cancelled.
    ColorTitulo = titulo.color(QPalette::Window);
}

void TFormMain::ActualizarAvisoRecordatorios()
{
    const int cantidad = ListViewRecordatorios->topLevelItemCount();
    // The warning is for reminders the user cannot see: three with the panel hidden give a red 3
    // and the alarm, and showing the panel turns the 3 black and removes the alarm.
    const bool aviso = PanelRecordatorio->isHidden() && cantidad > 0;
    LabelQtyRecordatorios->setText(QString::number(cantidad));
    QPalette p = LabelQtyRecordatorios->palette();
    p.setColor(QPalette::WindowText, aviso ? Qt::red : Qt::black);
    LabelQtyRecordatorios->setPalette(p);
    ImageAlarma->setVisible(aviso);
}
