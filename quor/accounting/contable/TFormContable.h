#pragma once

#include "platform/ui/FormBase.h"

#include <QDate>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace ui { class DBComboBox; class DBEdit; class DBGrid; class DBNavigator; }

// "Contabilidad": ledger movements typed by hand on any account of any building, named by the
// account's code, and the corrections of the open ones; an expense can also be charged to an
// owner or added to the building's open expense sheet.
class TFormContable : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormContable(QWidget *parent = nullptr);

    // Fills building, account and period of the movement being typed from the code typed; also
    // run when a movement is inserted while the window is active.
    void EditCodChange();
    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBuscarClick();
    void ImputarGastoParticular();
    void IncluirEnPlanilla();
    void VerificarPeriodos();

    QLabel *LabelTitulo, *ErrorLabel, *LabelPeriodoCuenta, *StatusBar1;
    ui::DBGrid *DBGrid2;
    QMenu *PopupMenu1;
    QAction *Agregar1, *Modificar1, *Borrar1, *Propiedades1, *Incluir1, *Imputar1;
    QWidget *Panel1;
    QLineEdit *EditCod;
    ui::DBEdit *DBEdit1, *DBText1, *DBText2, *DBEditPeriodo, *DBEditDetalle, *DBEditDebe, *DBEditHaber;
    ui::DBComboBox *DBLookupComboBox1;
    QDateEdit *DateTimePicker1;
    QPushButton *BtnBuscar, *BtnAgregar, *BtnEditar, *BtnBorrar, *BtnAceptar, *BtnCancelar, *LabelVerificarPeriodo,
        *LabelImputarGP, *LabelCerrar;
    ui::DBNavigator *DBNavigator1;
    QCheckBox *CheckAuto;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *panelDeEdicion();
    void cambioDeEstado();
    void mostrarPosicion();
    bool editando() const;
    // Looks the typed code up in the accounts (by code) and gives the movement its building,
    // account and period; false when no account has it.
    bool tomarCuenta();
    bool movimientoConPago() const;

    // The picker's date before an edit loaded the movement's own; invalid while not editing.
    QDate fechaDeNuevos_;
};

extern TFormContable *FormContable;
