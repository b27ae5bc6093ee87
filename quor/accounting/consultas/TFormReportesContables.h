#pragma once

#include "platform/ui/FormBase.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
struct PedidoDeInforme;

// "Contabilidad" / "Informes": the ledger reported by building and period, by day, as today's
// cash or between two dates, narrowed to a rubro or an account, with or without the bank
// accounts, grouped or flat.
class TFormReportesContables : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormReportesContables(QWidget *parent = nullptr);

    void CBEdificioChange();
    // Enables the controls that the kind of report and the building chosen use.
    void Habilitar();
    void BtnVerClick();

    QRadioButton *RBEdificio, *RBFecha, *RBCajaDiaria, *RBEntreFechas;
    QComboBox *CBEdificio, *CBPeriodo, *CBRubro, *CBCuenta;
    QDateEdit *DateFecha, *DateDesde, *DateHasta;
    QCheckBox *CheckSinBancos, *CheckMembrete, *CheckAjustar;
    QRadioButton *RBPorEdificio, *RBSinAgrupar, *RBPorSubcuenta, *RBPorCuenta, *RBPorFecha;
    QPushButton *BtnVer;

protected:
    void FormShow() override;

private:
    // The building chosen; none for "Todos" or while the kind of report takes no building.
    std::optional<int> EdificioElegido() const;
    PedidoDeInforme Pedido() const;

    QButtonGroup *tipos_, *agrupaciones_;
    QStringList codigosEdificios_; // at the indexes of CBEdificio after "Todos"
};

extern TFormReportesContables *FormReportesContables;
