#pragma once

#include "quor/slips/cupon/BandaDeCupon.h"

#include "platform/ui/FormBase.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFormAgregarDetalleCupon;

// "Generar Cupón de pago": the items an owner owes in one account, ticked to be charged on a
// one-off coupon with a new due date, a surcharge for the days past the building's published due
// date and the building's rounding; items may be added, corrected and removed by hand. The
// amounts are worked out again after every change.
class TFormGenerarCupon : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormGenerarCupon(QWidget *parent = nullptr);

    // Shows, modally, the coupon of owner `propietario`'s account `cuenta` of building `edificio`,
    // headed by the debtors window's texts of the building and the account.
    void Mostrar(double propietario, int cuenta, int edificio, const QString &textoEdificio, const QString &textoCuenta);

    QLabel *LabelTitulo, *LabelConsorcio, *LabelNombre, *LabelUnidad, *LabelTasa, *LabelCuentaCobro, *LabelPublicado,
        *LabelDeudaAl, *LabelDeudaTotal, *LabelLegales, *LabelDias, *LabelCapital, *LabelIntereses, *LabelGastos,
        *LabelRecargo, *LabelRedondeo, *LabelTotal;
    QTreeWidget *ListView1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckRecargo, *CheckRedondeo;
    QDateEdit *DateVencimiento;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *BitBtn1, *BitBtn2, *Label23;
    TFormAgregarDetalleCupon *FormAgregarDetalleCupon;

    // The amounts of the last computation.
    Cupon Calculado;
    // What "Generar Cupón" prints now.
    CuponAImprimir impresion() const;

    void ListView1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // "Generar Cupón": the coupon previewed through its template.
    void BitBtn1Click();
    // "Cobrar": the coupon collected at once, its receipt shown, the window closed.
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void crearLista();
    void mostrarCuenta();
    void agregarFila(const ItemDeCupon &item);
    // The row's item and tick as the list holds them.
    static ItemDeCupon ItemDe(const QTreeWidgetItem &fila);
    static void Escribir(QTreeWidgetItem &fila, const ItemDeCupon &item);
    QList<ItemDeCupon> items() const;
    void mostrarRecibo(qint64 numero);
    // Asks the item dialog; false when cancelled.
    bool pedirItem(const QString &titulo, QString &detalle, double &monto);

    double propietario_ = 0;
    int cuenta_ = 0, edificio_ = 0;
    QString textoEdificio_, textoCuenta_;
    CuponCargado cargado_;
    bool llenando_ = false;
};

extern TFormGenerarCupon *FormGenerarCupon;
