#pragma once

#include "reclamos/FiltroDeReclamos.h"

#include <QList>
#include <QMainWindow>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui { class DBGrid; class DBMemo; }

// "Reclamos": the claims of the data module in a grid, filtered by building, state, supplier
// and problem type from the left panel or from the filter bar (both kept in line), the current
// claim's header and details, and the commands that open every other window.
class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);

    void AplicarFiltros();
    void CargarEdificios();
    void CargarProveedores();
    void QuitarFiltrosClick();
    void BorrarReclamoClick();
    void NuevoReclamoClick();
    void ModificarClick();
    // The tool bar as "&Ver" > "&Barra de botones" has it: shown or not, small or large, with
    // captions or without.
    void AjustarBarra();
    void MostrarPanelIzquierdo(bool mostrar);

    QString FiltroEdificio, FiltroEstado, FiltroProveedor, FiltroProblema;
    bool FiltroDesdeCombos = false;
    bool EditandoReclamo = false;

    ui::DBGrid *DBGrid2;
    QListWidget *ListViewEdificios, *ListViewProve;
    QTreeWidget *TreeView1, *TVProblemas;
    QComboBox *CBEdificios, *CBReclamos, *CBProveedores;
    QPushButton *BtnQuitarFiltros, *BtnAntecedentes, *BtnModificar, *BtnAceptar, *BtnCancelar;
    QLabel *LabelEdificio, *LabelUnidad, *LabelTelefono, *LabelPropietario, *LabelReclamo, *LabelProblema,
        *LabelDescripcion, *LabelDate, *LabelAdministracion, *ImageFoto, *ImageParticular;
    QList<QLabel *> MarcasDeEstado; // "Iniciado", "Pendiente", "Terminado", "Cancelado"
    ui::DBMemo *DBMemo1;
    QWidget *PanelIzquierdo, *PanelFiltros;
    QToolBar *ToolBar1;
    QToolButton *BtnPanelIzquierdo;
    QAction *QuitarBarra, *IconosPequenios, *IconosGrandes, *ConTitulos, *VerPanelIzquierdo;
    QLabel *StatusPanel[3];
    QAction *NuevoReclamo, *BorrarReclamo, *Consultas, *Consorcios, *Propietarios, *Proveedores, *SectoresComunes,
        *Reglamentos, *Problemas, *Imprimir, *Acerca, *Salir, *OrigenDeDatos, *Personalizar;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    void crearAcciones();
    void crearMenus();
    QWidget *crearPanelIzquierdo();
    QWidget *crearPanelFiltros();
    QWidget *crearEncabezado();
    void alinearFiltros();
    void RefrescarEncabezado();
    void mostrarBotonesDeDetalle();
    // The commands that act on the current claim are on only while the view shows one.
    void ActualizarComandosDeReclamo();
    // What the window shows of a data folder: every filter back to all, the lists and the
    // administrator's name read from the tables just opened.
    void cargarDatos();
    void buscarProblemaElegido();
    // The left panel as wide as its longest building, supplier or problem type needs, so that no
    // name is cut: never narrower than its usual width nor, beyond that, wider than a third of
    // the window.
    void ajustarPanelIzquierdo();
    // Runs `orden` only while the tables are open.
    void conDatos(QAction *accion, std::function<void()> orden);
    QVariant estiloDeCelda(int fila, int columna, int rol) const;

    QSplitter *cuerpo_;
    QList<int> codigosEdificios_; // parallel to CBEdificios; -1 for "Todos"
    // A copy: the list the tree points at is built again when the problem types change.
    std::optional<TProblemas> problema_;
    bool mostrado_ = false;
    int anchoPanel_; // what the left panel takes when shown
};

extern TFormMain *FormMain;
