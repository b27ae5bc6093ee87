#pragma once

#include "quor/liquidation/planilla/RubrosDePlanilla.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

#include <QList>

#include <functional>

class GrabacionPendiente;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QWidget;

// "PLANILLA DE GASTOS": the expense sheets of a building. The current ("Actuales") and previous
// ("Anteriores") sheets in two lists, the lines of the current sheet in an editable grid with one
// amount column per prorated column of the building, the building's rubros as a tree whose nodes
// are dropped into the sheet, the sheet's notes, and the panel of column totals and amounts to
// prorate. Shown modelessly; every showing rebuilds the building list and the tree.
class TFormPlanilla : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPlanilla(QWidget *parent = nullptr);
    ~TFormPlanilla() override;

    // Handlers the other operations of the sheets call.
    void BtnCalculatorClick();
    void FlatTabControl1TabChanged();
    void RefrescarEstado();

    QComboBox *CBEdificio;
    QTabWidget *PageControl2;
    QWidget *TabSheetActuales, *TabSheetAnteriores, *TabSheetRubros;
    ui::DBGrid *DBGrid1, *DBGrid3, *DBGrid2;
    QLabel *PanelNoHayActuales, *PanelNoHayAnteriores, *PanelNoRecords, *LabelTitle;
    QTreeWidget *TreeView1;
    QLabel *DBTextNombre, *DBTextPeriodoRango, *DBTextPeriodo, *DBTextNumero, *DBTextEdificio, *DBTextFecha,
        *DBTextCuenta, *DBTextTipo, *DBTextVence, *DBTextVence2, *DBText11, *ImageWarning;
    QLineEdit *Edit1, *Edit2;            // "Desde:" and "Hasta:", the owner range of the slips
    QPushButton *SpeedButton1;           // "Seleccionar boletas"
    QLabel *LabelSelecciondeBoletas;     // which slips print: "Todas" (the range) or the chosen owners
    QToolButton *ButtonNueva, *ButtonBorrar, *ButtonModificar, *ButtonGastos, *ButtonVistaPrevia, *ButtonImprimir,
        *ButtonLiquidar, *ButtonProrrateo, *ButtonHTML, *ButtonBoletas, *ButtonCerrar;
    QTabWidget *PageControl1;
    QTextEdit *DBRichEdit1;
    QPushButton *LabelGuardar;
    QWidget *PanelLeft, *PanelBottom;
    QList<QLineEdit *> EditCOL, DBEdit; // EditCOL1-EditCOL10, DBEdit1-DBEdit10
    QLineEdit *EditTotal;
    QLabel *LabelProrrateoMF;
    QPushButton *BtnCalculator;
    QStatusBar *StatusBar1;
    QList<QLabel *> Paneles; // the seven panels of StatusBar1
    QMenu *PopupMenu1, *PopupMenu2, *PopupMenu4;
    QAction *Agregar1, *Insertar1, *Insertarsubtotal1, *Borrar1, *Editar1, *Seleccionartodo1, *CopiarCF1, *FormatoFijo1,
        *FormatoTitulo1, *FormatoGastoNC1, *HacerNormal1, *QuitarTitulo1, *Generarnmerodecontrol1;
    QAction *Nueva1, *Borrar2, *Modificar1, *Deshacer1, *Reliquidar1, *Aceptarlaliquidacion1, *Asignarotroperodocontable1;
    QAction *Verhistricos1;

    // What the "Gastos" button shows (the window of vouchers still to liquidate, owned elsewhere).
    std::function<void()> mostrarGastos;

    // Drops a node of the rubro tree on the lines grid.
    void SoltarNodo(const TMyRecord &nodo);
    // The records behind the tree's nodes, in the tree's order.
    const QList<TMyRecord> &Nodos() const { return nodos_; }

    void ButtonNuevaClick();
    void ButtonModificarClick();
    void ButtonBorrarClick();
    void ButtonLiquidarClick();
    void ButtonProrrateoClick();
    void ButtonVistaPreviaClick();
    void ButtonImprimirClick();
    void ButtonHTMLClick();
    void ButtonGastosClick();
    void ButtonBoletasClick();
    void SpeedButton1Click();
    void Deshacer1Click();
    // Switches the sheet lists between the live sheets and the archived ones.
    void Verhistricos1Click();
    void Reliquidar1Click();
    void Agregar1Click();
    void Borrar1Click();
    void Insertar1Click();
    void Insertarsubtotal1Click();
    void Seleccionartodo1Click();
    void CopiarCF1Click();
    void Generarnmerodecontrol1Click();
    void Aceptarlaliquidacion1Click();
    void DBText11DblClick();
    void Asignarotroperodocontable1Click();

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construir();
    void conectar();
    void enlazarGrillas();
    void estiloDeLineas();
    QWidget *construirCabecera();
    QWidget *construirPanelIzquierdo();
    void construirMenus();
    void CBEdificioChange();
    void llenarArbol();
    // The tree and the sheets of the building first chosen.
    void empezarEnElEdificio();
    void mostrarHoja();
    void mostrarTotales();
    void mostrarEstadoLinea();
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void formatoDeSeleccion(const char *campo, bool valor);
    void formatoDeLinea(const char *campo, bool valor);
    void DBEditChange(int n);
    void notasCambiadas();
    QList<int> filasSeleccionadas() const;
    bool hayHoja() const;
    bool enAnteriores() const;
    // The "Actuales" list shown afresh (a sheet just returned to it).
    void volverAActuales();
    // Runs an operation of the sheets and shows its failure; false when it failed.
    bool ejecutar(const std::function<void()> &operacion);

    // A new sheet whose outcome is not known yet: "Nueva" waits for it.
    GrabacionPendiente *nuevaPendiente_ = nullptr;
    bool enlazadas_ = false; // the grids stand on the data module's tables
    QList<TMyRecord> nodos_;
    ColumnasVisibles columnas_{};
    bool shiftCtrl_ = false, shiftCtrlAlt_ = false;
    QString filtroBoletas_; // the owners chosen by the last confirmed slip selection
};

extern TFormPlanilla *FormPlanilla;
