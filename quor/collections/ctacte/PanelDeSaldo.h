#pragma once

#include <QWidget>

class QLabel;
namespace db { class DataSource; }

// The foot of the current-account window: the balances of the owner's balance row and their
// total, its legal text, account number and description, and the date of the entry the account
// stands on ("Detalle a la fecha"). It follows both tables as they move or change.
class PanelDeSaldo : public QWidget
{
    Q_OBJECT
public:
    explicit PanelDeSaldo(QWidget *parent = nullptr);

    // Follows `saldos` and `entradas` from now on.
    void seguir(db::DataSource *saldos, db::DataSource *entradas);

    QLabel *LabelTotal, *LabelExpensas, *LabelIntereses, *LabelGastos, *LabelFecha, *LabelTextoLegal, *LabelCuenta,
        *LabelNombre;

private:
    void mostrarSaldo();
    void mostrarFecha();

    db::DataSource *saldos_ = nullptr;
    db::DataSource *entradas_ = nullptr;
};
