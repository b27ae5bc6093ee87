#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class GrabacionPendiente;
enum class BuscarPor;
struct DatosDeComprobante;
namespace ui { class DBNavigator; }

// "Ingreso de comprobantes de gastos": enters, edits, pays at once and deletes the supplier
// vouchers of `Gastos`. The controls are filled from the current voucher while browsing and
// written into it when the user accepts, so what the user typed stays on screen when a post
// fails and can be accepted again.
class TFormNovedades : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNovedades(QWidget *parent = nullptr);
    ~TFormNovedades() override;

    void CBEdificioChange();
    void EditNumeroChange();
    void Label12DblClick();
    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void BtnBuscarClick();
    void BtnListadoClick();
    void BtnNuevoProveClick();
    void BtnNuevoRubroClick();
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void PopupMenu3Popup();
    void Permitirliquidarnuevamente1Click();
    void Marcarcomoliquidada1Click();
    void Marcarcomopagada1Click();
    void Marcarcomoimpaga1Click();
    void ModificarImporte1Click();

    // Shows the current voucher (the vouchers' scroll rule while browsing).
    void Mostrar();
    // After a search: the order the vouchers now stand in is said above the voucher.
    void MostrarOrden(BuscarPor criterio);

    QLabel *LabelRef, *Label12, *ImagenAviso, *LabelOrdenFecha, *LabelOrdenNumero, *LabelSaldo, *LabelLiquidada,
        *LabelPagada;
    QComboBox *CBEdificio, *CBProveedor, *CBRubro, *CBCuentas, *CBColumnas;
    QRadioButton *RBFactura, *RBRecibo, *RBTicket;
    QLineEdit *EditLetra, *EditPV, *EditNumero, *DBNumero;
    QDateEdit *DPicker, *DPVence1, *DPVence2;
    QCheckBox *CBRecordar1, *CBRecordar2, *CheckLiquidada, *CheckPagada, *CheckPagarAlAceptar;
    QList<QLineEdit *> EditDesc;
    QDoubleSpinBox *EditImporte;
    QWidget *PanelDatos;
    QGroupBox *GroupEstado;
    QPushButton *BtnBorrar, *BtnEditar, *BtnAgregar, *BtnAceptar, *BtnCancelar, *BtnBuscar, *BtnListado, *BtnCerrar,
        *BtnNuevoProve, *BtnNuevoRubro, *BtnImporte;
    QMenu *PopupMenu1, *PopupMenu2, *PopupMenu3;
    QAction *Permitirliquidarnuevamente1, *Marcarcomoliquidada1, *Marcarcomopagada1, *Marcarcomoimpaga1,
        *ModificarImporte1;
    ui::DBNavigator *Navegador = nullptr;

protected:
    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *Datos();
    QWidget *Estado();
    // The lists of suppliers, rubros and the building's accounts; each one not read is read again
    // by itself once it can (LlenarConCodigos).
    void LlenarProveedores();
    void LlenarRubros(bool todos);
    void LlenarCuentas(int edificio);
    // The current voucher's choices shown again in lists read again, unless one is being typed.
    void MostrarElComprobante();
    void LlenarColumnas();
    void MostrarCampos();
    void LimpiarAviso();
    void LimpiarEleccion();
    void EstadoCambio();
    bool Editando() const;
    bool FaltaEleccion();
    DatosDeComprobante Leer() const;
    void PagarAlAceptar();
    // Runs a state command on the current voucher and shows it again; a failure is told, and
    // gives false.
    bool Ejecutar(const std::function<void()> &orden);
    // The voucher `referencia`, whose outcome was not known, stands: what was typed for it goes,
    // and it is shown. Not stored, the window is back to entering it (`nuevo`) or editing it,
    // with what was typed.
    void SeSupo(bool guardado, qint64 referencia, bool nuevo);
    // Back to the voucher being entered or edited after a failure, the controls as typed; a new
    // voucher whose write may have stood shows `numeroEscrito`, the number that write took.
    void VolverAlComprobante(bool nuevo, qint64 numeroEscrito = 0);

    QStringList edificios_, cuentas_;
    QList<int> rubros_;
    QList<double> proveedores_;
    QString duplicado_;          // the last duplicate found, for the double click on "Numero:"
    bool importeEditable_ = true;
    bool operando_ = false;      // while an operation writes, the voucher is shown once it ends
    QList<QMetaObject::Connection> enlaces_;
    QHBoxLayout *botonera_ = nullptr;
    GrabacionPendiente *pendiente_ = nullptr; // a voucher whose outcome is not known yet
    GrabacionPendiente *proveedorPendiente_ = nullptr; // a supplier "Nuevo" added, its outcome not known yet
};

extern TFormNovedades *FormNovedades;
