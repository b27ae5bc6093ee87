#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/periodos/ResumenDelPeriodo.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
namespace ui { class DBEdit; class DBGrid; }

// "Estados de Caja": a building's cash statement of each of its periods, typed and corrected by
// hand, with the period's movements, the balances of its summary beside the cheques in
// portfolio, and the situation computed for the last period; printed with the building's own
// template.
class TFormCajaEdificio : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCajaEdificio(QWidget *parent = nullptr);

    void CBEdificioChange();
    void CBPeriodoChange();
    void CBCuentaChange();
    // The button beside "Saldo en caja": the closing balance from the incomes and expenses.
    void BtnSaldoClick();
    void BtnGuardarClick();
    void BtnCancelarClick();
    void BtnRecalcularClick();
    void BtnCalcularClick();
    void BtnImprimirClick();
    void CopiarImporte();
    void VerSoloTotalesClick();

    QComboBox *CBEdificio, *CBPeriodo, *CBCuenta;
    QTabWidget *PageControl1;
    QWidget *TabResumen, *TabMovimientos, *TabSaldos, *TabSituacion;
    QPushButton *BtnSaldo, *BtnGuardar1, *BtnCancelar1, *BtnGuardar2, *BtnCancelar2, *BtnRecalcular, *BtnCalcular,
        *BtnImprimir;
    ui::DBGrid *GridMovimientos, *GridResumen, *GridCheques;
    QLabel *PanelSinMovimientos, *PanelSinCheques, *LabelTotalDebe, *LabelTotalHaber, *LabelTotalSaldo,
        *LabelTotalEdificio, *LabelTotalBancos, *LabelTotalCheques, *LabelTotal;
    QCheckBox *CheckSoloTotales;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QWidget *paginaResumen();
    QWidget *paginaMovimientos();
    QWidget *paginaSaldos();
    QWidget *paginaSituacion();
    ui::DBEdit *campo(const char *nombre, bool importe = true);
    // The codes of the buildings the list offers, from ListaEdificios.
    void tomarEdificios();
    int edificio() const;
    std::optional<int> periodo() const;
    void filtrarCheques();
    void filtrarResumen();
    // The totals of the movements tab and of the balances tab, read now; totals that could not be
    // read are told, show empty (never as 0.00) and are read again by themselves once they can,
    // while the window shows (shown again, it reads them anew).
    void totalesDeMovimientos();
    void totalesDeSaldos();
    // Read the totals and show them; false (told) when they could not be read.
    bool sumarMovimientos();
    bool sumarSaldos();
    QVariant estiloDeResumen(int fila, int columna, int rol) const;

    RubrosDelResumen rubros_;  // of the eight reserved rubros, those the summary needs
    QString faltanParaElResumen_; // the error lines of those of them missing; empty when none is
    QList<int> edificios_, periodos_;
    QStringList descripciones_;
};

extern TFormCajaEdificio *FormCajaEdificio;
