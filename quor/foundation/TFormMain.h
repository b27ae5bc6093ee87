#pragma once

#include "quor/foundation/Config.h"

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

// The main window of Quor: title strip, tool bar, the two shortcut lists, the cheque panels, the
// calendar, quick links and reminders, the data-error panel and the status bar. Every menu item,
// tool button, shortcut and pop-up item runs its command through the registry (Comandos); an item
// whose command has no action yet is shown disabled.
//
// Creating the window reads the settings file (it is created before every other window, so the
// program-wide settings are loaded for them); it touches no table. Showing it the first time lays
// out the panels and starts the clock; closing it writes the settings file.
class TFormMain : public QMainWindow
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

    // The data-error panel; the data module shows it when the engine or "Admin.db" cannot be
    // opened and hides it when every table opened.
    void MostrarErrorDatos(bool mostrar);

    // The date labels of the calendar's date; with the tables open the data half adds the
    // reminders of that date.
    void Calendar1Click();
    // The reminder counter and alarm, from the reminders list.
    void ActualizarAvisoRecordatorios();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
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
    void FormCloseQuery();

    QHash<QString, QList<QAction *>> acciones_;
    QHash<QString, QWidget *> paneles_; // view toggle id -> panel
    int anchoDiferidos_ = 0;            // the deferred panel's width while the cheques panel is hidden
    bool mostrada_ = false;
};

// The program's one main window, created first at start-up.
extern TFormMain *FormMain;
