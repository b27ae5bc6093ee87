#pragma once

#include "platform/ui/FormBase.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
namespace ui { class DBGrid; }

// "Gastos pendientes de liquidación": the vouchers of the current sheet's building and account
// that no accepted liquidation has taken. The user marks some (double click) and sends them to the
// current sheet, each as a line under its rubro. Shown modally by the sheet window's "Gastos".
class TFormGastosNL : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormGastosNL(QWidget *parent = nullptr);
    ~TFormGastosNL() override;

    ui::DBGrid *DBGrid2 = nullptr;
    QLabel *LabelTitulo, *DBTextNombre, *DBTextDesc1, *DBTextDesc2, *LabelTotal, *PanelNoHay;
    QPushButton *SpeedButton1, *LabelSeleccionar, *Label6, *BtnEnviar, *Label11;
    QCheckBox *IRAM, *CBCUIT, *CBDireccion, *CBTitulos, *CBSubtotales;
    QMenu *PopupMenu1;
    QAction *Seleccionar1, *Deseleccionar1, *Nomostrarenestalista1, *Seleccionartodo1, *Quitarlasselecciones1;

    void DBGrid2DblClick();
    void LabelSeleccionarClick();
    void Label6Click();
    void SpeedButton1Click();
    void Nomostrarenestalista1Click();
    void IRAMClick();
    void BtnEnviarClick();

protected:
    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void crearGrilla();
    void mostrarGasto();
    void mostrarVacio();
    // Runs an operation on the vouchers and shows its failure; false when it failed.
    bool ejecutar(const std::function<void()> &operacion);

    QWidget *lugarDeGrilla_ = nullptr;
};

extern TFormGastosNL *FormGastosNL;
