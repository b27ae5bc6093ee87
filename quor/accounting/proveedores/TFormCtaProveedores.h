#pragma once

#include "platform/ui/FormBase.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class DialogoDeCuenta;
class TFormAnticipoAProveedores;
class TFormModificaCtaCteProveedor;
class TFormNotasDCProve;
class TFormSaldoInicialProve;
namespace ui { class DBGrid; }

// "Cta.Cte. Proveedores": one supplier's current account. Enters the opening balance, notes and
// advances, modifies and deletes rows with what hangs on them, carries the balances anew, opens
// what is behind a row and prints the statement. Works on the data module's `CtaProveedores`,
// filtered to the supplier chosen while the window is shown.
class TFormCtaProveedores : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCtaProveedores(QWidget *parent = nullptr);

    void CBProveedoresChange();
    // The empty-account panel and the commands after whether the account has rows.
    void ActualizarBotones();
    void LabelSaldosClick();
    void SaldoInicialClick();
    void BtnNotasClick();
    void BtnAnticiposClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnVerDetallesClick();
    void BtnImprimirClick();

    QComboBox *CBProveedores;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnBorrar, *BtnImprimir, *BtnVerDetalles, *BtnEditar, *BtnAnticipos, *BtnNotas, *LabelSaldos,
        *LabelSaldoInicial;
    QWidget *PanelVacio;
    QMenu *PopupMenu1;
    TFormSaldoInicialProve *FormSaldoInicialProve;
    TFormNotasDCProve *FormNotasDCProve;
    TFormAnticipoAProveedores *FormAnticipoAProveedores;
    TFormModificaCtaCteProveedor *FormModificaCtaCteProveedor;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    double proveedor() const;
    // The window with no supplier to show: no list and no command on it.
    void sinProveedores();
    // Runs one of the account's writes; a failure is told and the account shown again as it is.
    // False when it failed.
    bool escribir(const std::function<void()> &escritura);
    // Opens `dialogo`, whose "Aceptar" runs `escritura`: a refusal keeps the dialog and what was
    // typed in it.
    void escribirAlAceptar(DialogoDeCuenta &dialogo, const std::function<void()> &escritura);
    void menuContextual();
};

extern TFormCtaProveedores *FormCtaProveedores;
