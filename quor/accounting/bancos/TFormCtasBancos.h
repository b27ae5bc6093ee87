#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/bancos/SaldoProyectado.h"

#include <QSet>

class QComboBox;
class QDate;
class QLabel;
namespace ui { class DBGrid; }

// "Cuentas Bancos": one bank account at a time with its open movements, the cheques in
// portfolio of its building and its deferred cheques to pay; a double click on a row shows the
// balance the account will have at that row's date.
class TFormCtasBancos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCtasBancos(QWidget *parent = nullptr);

    void CBCtasBancosChange();
    // The projected balance at `dia`, with the rows it counted.
    void MostrarSaldoAl(const QDate &dia);

    QComboBox *CBCtasBancos;
    QLabel *LabelEdificio, *LabelCodigo;
    ui::DBGrid *DBGrid2, *DBGrid1, *DBGrid3;
    QLabel *PanelMovimientos, *PanelCartera, *PanelDiferidos;
    QLabel *LabelTotalMovimientos, *LabelTotalEnCartera, *LabelTotalDiferidos;
    QLabel *LabelFecha, *LabelSaldo;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // The account chosen with its lists, or the empty lists when no account is offered.
    void mostrarCuenta();
    void sinSaldo();
    void mostrarVistas();

    // The numbers that more than one bank account carries.
    QSet<qint64> NumerosCompartidos;
    CuentaDelBanco cuenta_;
};

extern TFormCtasBancos *FormCtasBancos;
