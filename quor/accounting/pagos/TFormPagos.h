#pragma once

#include "platform/ui/FormBase.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
namespace db { class Table; }
namespace ui { class DBGrid; }
struct FacturaElegida;

// "Pagos a terceros": the unpaid invoices of one supplier or of one building, paid one at a time
// in cash, by cheque or by deposit or transfer, or several together through a payment order.
// Works on the data module's `Gastos`, filtered while shown.
class TFormPagos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPagos(QWidget *parent = nullptr);

    // The invoices of the supplier or building chosen that are still to pay.
    void FiltrarGastos();
    void ActualizarBotones();
    // The selected balances in ten-thousandths, in the order selected; the invoice under the
    // cursor becomes the last one selected.
    qint64 TotalSeleccionado();
    // "(Edificio = 5) or (Edificio = 6)" for the selected invoices; empty with none.
    QString FiltroEdificiosSeleccionados() const;

    void BtnEfectivoClick();
    void BtnChequeClick();
    void BtnDepositosClick();
    void BtnOPClick();
    void BtnImprimirClick();
    void BtnVerDetallesClick();

    QDateEdit *DatePicker;
    QRadioButton *RBProveedor, *RBEdificio;
    QComboBox *CBProveedor, *CBEdificio;
    ui::DBGrid *DBGrid2;
    QLabel *LabelDetalle, *LabelCuentaTitulo, *LabelCuenta, *PanelVacio;
    QPushButton *BtnVerDetalles, *BtnEfectivo, *BtnCheque, *BtnDepositos, *BtnOP, *BtnImprimir, *BtnCerrar;
    QStringList ListaEdificios, ListaDeProveedores;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // Fills `combo` and `codigos` (the codes at the same places) with the rows of `tabla` in
    // `indice` order that `ofrecida` takes, none chosen, and `opcion` on while there is one; read
    // again by themselves when they could not be (told as one of `que`), the choice kept.
    void Ofrecer(QRadioButton *opcion, QComboBox *combo, QStringList &codigos, db::Table &tabla, const QString &indice,
                 const QString &que, const std::function<bool(db::Table &)> &ofrecida);
    // True once a supplier or building was chosen and the view holds invoices of it: `Gastos`
    // is unfiltered, the whole folder, while nothing is chosen.
    bool HayFacturasALaVista() const;
    // The selected rows still in view, in the order selected.
    QList<int> filasElegidas() const;
    QList<FacturaElegida> elegidas() const;
    void mostrarFactura();
    // Shows `dialogo`, whose "Aceptar" runs `pago` of the invoice under the cursor: a payment
    // refused keeps the dialog with what was typed (told); the tables are read again.
    void pagarAlAceptar(ui::FormBase &dialogo, const std::function<void()> &pago);

    bool vistaElegida_ = false;
};

extern TFormPagos *FormPagos;
