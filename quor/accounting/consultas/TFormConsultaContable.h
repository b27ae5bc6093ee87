#pragma once

#include "platform/ui/FormBase.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
namespace ui { class DBGrid; class DBNavigator; }

// "Consulta de contabilidad": every movement of the ledger, open or closed, narrowed by building,
// period, rubro and account, with its total, its search, its print and, when allowed, its grid
// editing. Unlike the other readers it leaves its filter on `Movimientos` when it closes.
class TFormConsultaContable : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConsultaContable(QWidget *parent = nullptr);

    // The filter of the edits ("0" in building, period and rubro, and an empty account, are no
    // condition); without a "TRANSPORTE" rubro an error box says so each time.
    QString ArmarFiltro();
    // The status bar (and its hint) after the filter `Movimientos` has now.
    void MostrarEstado();
    void BtnFiltrarClick();
    void BtnQuitarClick();
    void BtnBuscarClick();
    void BtnTotalClick();
    void BtnImprimirClick();
    void VerMasInformacion();
    void CrearAnotacion();
    void VerPropiedades();

    // What the grid paints green, bold, on yellow in the columns from `Detalle` on.
    bool Resaltar = false;
    QString TextoResaltado;
    // The "TRANSPORTE" code, read when the window is shown; empty when it is not defined.
    QString RubroTransporte;

    QSpinBox *EditEdificio, *EditPeriodo, *EditSubcuenta, *EditCuenta;
    QCheckBox *CheckTransportes, *CheckModificar;
    QPushButton *BtnFiltrar, *BtnQuitar, *BtnBuscar, *BtnTotal, *BtnImprimir;
    QLabel *LabelTotal, *StatusBar1;
    ui::DBNavigator *DBNavigator1;
    QToolButton *BtnEditar, *BtnGrabar, *BtnCancelar;
    ui::DBGrid *DBGrid1;
    QMenu *PopupMenu1;
    QAction *VerMas1, *Anotacion1, *Propiedades1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void PermitirModificar(bool permitir);
    // RubroTransporte from the rubros; an error box when there is none.
    void LeerRubroTransporte();
    QVariant Resaltado(int fila, int columna, int rol) const;
};

extern TFormConsultaContable *FormConsultaContable;
