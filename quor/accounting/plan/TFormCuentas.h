#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace db { class Table; }
namespace ui { class DBComboBox; class DBEdit; class DBGrid; class DBNavigator; }

// "Rubros y cuentas": the rubros, the frequent expense descriptions filed under them and the
// plan of accounts they make together, as a tree.
class TFormCuentas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCuentas(QWidget *parent = nullptr);

    enum Pestania { Rubros, Gastos, PlanDeCuentas };

    void LlenarPlanDeCuentas();
    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();

    QTabWidget *PageControl1;
    ui::DBGrid *DBGridRubros, *DBGridGastos;
    ui::DBEdit *DBEditCodigoRubro, *DBEditRubro, *DBEditCodigoGasto, *DBEditGasto;
    ui::DBComboBox *DBLookupComboBox1;
    ui::DBNavigator *NavegadorRubros, *NavegadorGastos;
    QTreeWidget *TreeView1;
    QLabel *LabelCodigo;
    QPushButton *BtnAgregar, *BtnEditar, *BtnBorrar, *BtnAceptar, *BtnCancelar, *BtnImprimir, *BtnRefrescar;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Fills the plan's tree; false when its read failed (which was told).
    bool llenarArbol();
    void cambioDePestania();
    void nodoElegido(QTreeWidgetItem *nodo);
    db::Table &tablaDeLaPestania() const;
    QWidget *paginaRubros();
    QWidget *paginaGastos();
    QWidget *paginaPlan();

    bool rehacerPlan_ = true;
};

extern TFormCuentas *FormCuentas;
