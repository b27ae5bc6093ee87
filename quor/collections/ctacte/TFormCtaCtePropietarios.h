#pragma once

#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/saldos/RecalculoDeSaldos.h"

#include "platform/ui/FormBase.h"

#include <QStringList>

#include <functional>

class PanelDeSaldo;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
namespace ui {
class DBGrid;
class DBNavigator;
} // namespace ui

// "Cuentas Corrientes": the current account of one owner in one account of a building, with the
// owner's balance row. Here balances are recomputed (F2), opening balances created, particular
// charges and old periods entered, the ordinary account's credit moved to the extraordinary one,
// an account's balance put on the slips or taken off them, and the account printed and exported.
// Changing the data needs the access password when one is set; without it the window only shows,
// prints and exports, and still lets particular charges be corrected and the slips' balances
// chosen. The window sets the filters of the data module's `Edificios`, `Propietarios`,
// `Accounts`, `Saldos` and `CtaCte` it shows and removes them when it closes.
class TFormCtaCtePropietarios : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCtaCtePropietarios(QWidget *parent = nullptr);
    ~TFormCtaCtePropietarios() override;

    // Codes beside the items of the building and account lists (the owners' are in
    // ListaDePropietarios).
    QStringList CodigosEdificios, CodigosCuentas;

    QLabel *LabelTitulo, *PanelNoConsorcios;
    QComboBox *CBEdificio, *CBPropietario, *ComboBoxCuenta;
    QLineEdit *EditBuscar;
    QWidget *PanelGrilla;
    PanelDeSaldo *PanelInferior;
    QDateEdit *DatePicker1;
    QPushButton *BtnCalc, *ButtonCrearSaldos, *SpeedButton1, *SpeedButton6, *SpeedButton7, *SpeedButton3,
        *SpeedButton4, *SpeedButton5, *btnRecibo, *Label10;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *PermitirModificar, *IncluirSaldos, *NoIncluirSaldos, *ModificarGasto;
    // Made at the first show, once the data module exists.
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    ui::DBNavigator *DBNavigator1 = nullptr;

    // Where "Exportar a Excel" writes: the folder the user chose from `inicial`, empty when he
    // cancelled. A folder chooser that may create folders; tests answer it themselves.
    std::function<QString(const QString &inicial)> ElegirCarpeta;

    void CBEdificioChange();
    void CBPropietarioChange();
    void ComboBoxCuentaChange();
    void EditBuscarChange();
    // Ctrl+Down and Ctrl+Up: the next or the previous owner of the list.
    void MoverPropietario(int paso);

    void BtnCalcClick();
    void ButtonCrearSaldosClick();
    void SpeedButton1Click();
    void ModificarGastoClick();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void PermitirModificarClick();
    void IncluirSaldosClick(bool incluir);

    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    // "R": the copy of the current entry's receipt.
    void btnReciboClick();

    // Both grids editable and the navigator's delete shown, or everything read-only.
    void PermitirEdicion(bool permitir);
    bool Modificable() const { return modificable_; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void crearControles();
    // The codes of the buildings offered, and the panels on while there is one.
    void tomarEdificios();
    void armarMenus();
    // The owner and account the window shows; `propietario` 0 with no owner.
    CuentaDePropietario cuentaActual() const;
    int edificioActual() const;
    bool hayCuenta() const;
    // DBGrid2 editable (white) or read-only (its grey), with the menu's check.
    void saldosEditables(bool editables);
    // The commands that need an owner's account.
    void habilitarCuenta(bool habilitar);
    void mostrarTasa();

    bool modificable_ = false;
    InteresDelEdificio interes_;
};

extern TFormCtaCtePropietarios *FormCtaCtePropietarios;
