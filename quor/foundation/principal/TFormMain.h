#pragma once

#include "quor/foundation/datos/VentanaDeDatos.h"
#include "quor/foundation/principal/AgendaRecordatorios.h"
#include "quor/foundation/utiles/Config.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>

class BarraEstado;
class QCalendarWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TFormNotas;

// The main window of Quor: title strip, tool bar, the two shortcut lists, the cheque panels, the
// calendar, quick links and reminders, the data-error panel and the status bar. Every menu item,
// tool button, shortcut and pop-up item runs its command through the registry (Comandos); an item
// whose command has no action yet is shown disabled.
//
// Creating the window reads the settings file (it is created before every other window, so the
// program-wide settings are loaded for them); it touches no table. Showing it the first time runs
// the agenda maintenance, fills the panels, reopens this computer's sticky notes and starts the
// clock. Closing it (never refused) purges the agenda when so configured, writes the settings
// file, stores the open sticky notes and closes every table.
//
// The panels read the cash, deferred-cheque and agenda tables through cursors of their own: the
// data module's shared objects keep the filter, order and position other windows gave them.
class TFormMain : public QMainWindow, public VentanaDeDatos
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // The controls, under the window's own names, for the code that fills them.
    QWidget *PanelTitleHome = nullptr;
    QLabel *LabelNombreAdmin = nullptr; // the administration's NOMBRE, right of the title
    QToolBar *ToolBar1 = nullptr;
    QWidget *PanelLeft = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QListWidget *LVPrincipal = nullptr;
    QListWidget *LVArchivos = nullptr;
    QLabel *LabelFecha = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *PanelDiferidos = nullptr;
    QWidget *PanelCheques = nullptr;
    QLabel *LabelDayDiferidos = nullptr;
    QLabel *LabelDayCheques = nullptr;
    QTreeWidget *ListViewDiferidos = nullptr;
    QTreeWidget *ListViewCheques = nullptr;
    QWidget *PanelOpciones = nullptr;
    QWidget *PanelCalendario = nullptr;
    QLabel *LabelTime = nullptr;
    QLabel *LabelCalendario = nullptr;
    QLabel *LabelDia = nullptr;
    QCalendarWidget *Calendar1 = nullptr;
    QLabel *ImageNavidad = nullptr;
    QLabel *LabelQtyCheques = nullptr;
    QLabel *LabelQtyDiferidos = nullptr;
    QLabel *LabelQtyRecordatorios = nullptr;
    QLabel *ImageAlarma = nullptr;
    QLabel *LinkCheques = nullptr;       // "Cheques en cartera"
    QLabel *LinkDiferidos = nullptr;     // "Cheques diferidos"
    QLabel *LinkRecordatorios = nullptr; // "Ver recordatorios"
    QLabel *LinkCalendario = nullptr;    // "Ver calendario"
    QWidget *PanelRecordatorio = nullptr;
    QTreeWidget *ListViewRecordatorios = nullptr;
    QLabel *ImageDesktop = nullptr;
    QWidget *PanelError = nullptr;
    QLabel *LabelAqui = nullptr;
    BarraEstado *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    QMenu *PopupMenu1 = nullptr; // cheques, on the drop-down tool button
    QMenu *PopupMenu2 = nullptr; // reminders
    QMenu *PopupMenu3 = nullptr; // calendar

    // The menu-bar item of a command (null when the command has none).
    QAction *AccionMenu(const QString &id) const;

    // Runs a command as its menu item or tool button does; `desdeAccesos` when it comes from a
    // shortcut list (after which the reminders are not refreshed).
    void Ejecutar(const QString &id, bool desdeAccesos = false);

    // A click on a shortcut list: nothing unless DatosOK and an item is selected; then its caption
    // goes to status panel 0 and its command runs.
    void AccesoClick(QListWidget *lista);

    // The view options as the window shows them now, and applying them (menu checks, panels,
    // quick links, shortcut tab, title colour and ColorTitulo).
    OpcionesPantalla Opciones() const;
    void AplicarOpciones(const OpcionesPantalla &opciones);

    // What the data module shows of its state (VentanaDeDatos). The data-error panel shows when
    // the engine or "Admin.db" cannot be opened and hides when every table opened.
    void setPanelErrorVisible(bool visible) override;
    void setTextoEstadoDatos(const QString &texto) override;
    void setTitulo(const QString &titulo) override;
    void terminarAplicacion() override;
    void finalizarProceso() override;

    // Both cheque panels for `fecha`: the cheques in portfolio collectable by then and the unpaid
    // deferred cheques, with their counters and day labels. Nothing while the tables are closed.
    void ActualizarCheques(const QDate &fecha);
    // The cheque panels for the calendar's date; the windows that change cheques call it.
    void Calendar1DblClick();
    // Everything the window shows of the data read again (the cheque panels, the reminders of the
    // calendar's date, the administrator's name): at the first show, and whenever the tables are
    // opened again, on another data folder or on the one that could not be reached at start.
    void MostrarDatos();
    // The date labels and the reminders of the calendar's date; called after every change to a
    // reminder and after the collection and payment windows close.
    void Calendar1Click();
    // The clock of the calendar panel: each second, and at each tick of a wait for the server.
    void MostrarHora();
    // The reminder counter and alarm, from the reminders list.
    void ActualizarAvisoRecordatorios();

    // The reminder commands of the pop-up menus, on the selected reminder where they need one.
    void AgregarRecordatorio();
    void BorrarRecordatorio();
    void MarcarRecordatorio(bool cumplido);
    // The reminder dialog; until it is set, reminders can be listed, deleted and marked but
    // not added or edited.
    EditorRecordatorio EditarRecordatorio;

    // The open sticky notes, owned by this window. A window that hands the user a piece of text
    // takes a note from NuevaNotaPropia(), appends its lines and shows it.
    QList<TFormNotas *> Notas;
    TFormNotas *NuevaNotaPropia();
    // A new empty note asked for by the user (at most 100 open notes).
    void NuevaNota();
    // Opens again the notes stored for this computer.
    void CargarNotas();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The tables are open (DatosOK) and the data module exists.
    static bool HayDatos();
    void CrearPaneles();
    void CrearMenus();
    void CrearBarraBotones();
    void CrearAccesos();
    QAction *NuevaAccion(const QString &titulo, const QString &id);
    void ActualizarDisponibilidad(const QString &id);
    void RegistrarComandosPropios();
    void AlternarPanel(const QString &id);
    void MostrarPanel(const QString &id, bool mostrar);
    void ActualizarEnlaces();
    void FormShow();
    void MantenimientoAgenda(bool alCerrar);
    void MostrarImagenEscritorio();
    // The administrator's NOMBRE right of the title, while the administrator's table is open.
    void MostrarAdministracion();
    void FormCloseQuery();
    void GuardarNotasAbiertas();
    void ConectarPaneles();
    void RegistrarComandosRecordatorios();
    void PopupMenu2Popup();
    std::optional<int> CodigoSeleccionado() const;
    void AbrirNotaCheque(QTreeWidgetItem *item);

    QHash<QString, QList<QAction *>> acciones_;
    QHash<QString, QWidget *> paneles_; // view toggle id -> panel
    int anchoDiferidos_ = 0;            // the deferred panel's width while the cheques panel is hidden
    bool mostrada_ = false;
    // Whether the notes stored for this computer were read: only then do the open notes replace
    // them at closing, so that notes that could not be read are never deleted unseen.
    bool notasLeidas_ = false;
};

// The program's one main window, created first at start-up.
extern TFormMain *FormMain;
