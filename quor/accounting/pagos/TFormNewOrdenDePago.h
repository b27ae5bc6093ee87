#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/pagos/OrdenesDePago.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// "Nueva Orden de Pago": the invoices chosen in the payment window and the means that pay them,
// added in cash, by cheque or by deposit or transfer until they come to the invoices' total;
// "Aceptar" then stores the order and pays the invoices (EmitirOrdenDePago), and the dialog closes
// with OK and `Numero` set. Amounts are kept whole in ten-thousandths, as the lists show them.
class TFormNewOrdenDePago : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNewOrdenDePago(QWidget *parent = nullptr);

    // Starts a new order of `orden.facturas` (its means and notes cleared); `filtroEdificios`
    // names the invoices' buildings for the bank accounts offered.
    void Preparar(const OrdenDePago &orden, const QString &filtroEdificios);

    void BtnEfectivoClick();
    void BtnChequeClick();
    void BtnDepositoClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void btnNroOPClick();

    QTreeWidget *LVFacturas, *LVPagos;
    QLabel *LabelQty, *LabelTotal, *LabelTotalPagado;
    QPushButton *BtnEfectivo, *BtnCheque, *BtnDeposito, *BtnBorrar;
    QPlainTextEdit *Memo1;
    QPushButton *BtnAceptar, *BtnCancelar, *BtnCerrar, *btnNroOP;
    qint64 TotalFacturas = 0, TotalPagado = 0;
    int NumeroInicial = -1;
    int Numero = 0; // the order stored

protected:
    void FormShow() override;

private:
    void ActualizarTotales();
    void Agregar(const MedioDePago &medio, const QString &cuenta = QString(), const QString &edificio = QString());
    qint64 Resto() const { return TotalFacturas - TotalPagado; }

    OrdenDePago orden_;
    QString filtroEdificios_;
};

extern TFormNewOrdenDePago *FormNewOrdenDePago;
