#pragma once

#include "platform/ui/FormBase.h"

#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
namespace ui { class DBGrid; }

// "Gastos fijos de propietarios": posts the fixed charges of every owner of a building into the
// owners' current accounts of one of its accounts, as particular-expense debits.
class TFormGastosFijosProp : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormGastosFijosProp(QWidget *parent = nullptr);
    ~TFormGastosFijosProp() override;

    QLabel *LabelTitulo;
    QComboBox *CBEdificio, *CBCuentas;
    QDateEdit *DP1;
    ui::DBGrid *DBGrid1 = nullptr;
    QPushButton *SpeedButton1, *Label11;

    void CBEdificioChange();
    void SpeedButton1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QStringList edificios_, cuentas_; // codes beside the combos' names
    bool llena_ = false;
};

extern TFormGastosFijosProp *FormGastosFijosProp;
