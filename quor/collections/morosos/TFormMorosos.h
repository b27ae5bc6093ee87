#pragma once

#include "quor/collections/morosos/ListaDeMorosos.h"

#include "platform/ui/FormBase.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
namespace ui { class DBGrid; }

// "Unidades morosas": the owners of one account of a building that owe more than a minimum in
// expenses, interest or particular charges (or all of them), from the data module's `Saldos`,
// which the window keeps filtered to them while it is open. From here the list is printed (with
// or without phones) and written as a web page, the demand letters of a model are printed, the
// payment coupon of the chosen owner is opened, and the monthly interest of the account is
// applied to its balances.
class TFormMorosos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormMorosos(QWidget *parent = nullptr);

    // Numbers beside the items of the account list and codes beside those of the models list
    // (the buildings' are in ListaEdificios).
    QStringList CodigosCuentas, CodigosNotas;

    QLabel *LabelTitulo, *DBText1;
    QComboBox *CBEdificio, *CBCuenta, *CBNota;
    QGroupBox *RadioGroup1;
    QButtonGroup *Opciones;
    QDoubleSpinBox *EditMinimo;
    QDateEdit *DatePicker1;
    QPushButton *SpeedButton1, *SpeedButton4, *Label23;
    QToolButton *SpeedButton2, *SpeedButton3, *SpeedButton5, *SpeedButton6;
    QWidget *PanelGrilla;
    // Made at the first show, once the data module exists.
    ui::DBGrid *DBGrid1 = nullptr;

    // What "Generar cupón de pago" opens for the current balance row: the payment-coupon window,
    // given the owner, account, building and the row's date. The button is disabled without it.
    struct CuponPedido {
        double propietario = 0;
        int cuenta = 0;
        int edificio = 0;
        QDate fecha;
    };
    std::function<void(const CuponPedido &)> AbrirCupon;

    void CBEdificioChange();
    void CBCuentaChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();
    void llenarNotas();
    int edificioActual() const;
    SaldoDeudor saldoElegido() const;

    double tasa_ = 0;
};

extern TFormMorosos *FormMorosos;
