#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

#include <QList>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Planilla de prorrateo": the liquidation rows of the current sheet, one per owner, with his
// shares, balances, interest and amount to pay; narrowed to the debtors of one kind, and, while
// the sheet is open, accepted into the owners' current accounts. Shown modally by the liquidation
// run and by the sheet window's "Prorrateo".
class TFormLiquidaciones : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormLiquidaciones(QWidget *parent = nullptr);
    ~TFormLiquidaciones() override;

    // Where the progress of the acceptance is shown (the sheet window's status panel).
    std::function<void(const QString &)> Aviso;

    void RadioGroup1Click();
    void CheckBox3Click();
    void BtnAceptarClick();
    void ModificarLiquidacin1Click();
    void Borrartodo1Click();
    void Establecersaldoanterior1Click();
    void PopupMenu1Popup();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();

    QLabel *LabelDetalle, *PanelSinRegistros, *LabelPeriodo;
    QButtonGroup *RadioGroup1;
    QList<QRadioButton *> Opciones; // "Expensa", "Intereses", "Gastos", "Ver todos"
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CBImputarRedondeo;
    QComboBox *CBPeriodo;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnAceptar, *BtnCancelar, *BitBtn3;
    QToolButton *SpeedButton1, *SpeedButton3; // "Imprimir", "Imprimir control de pagos"
    QMenu *PopupMenu1;
    QToolButton *SpeedButton2; // "Formato HTML"
    QAction *ModificarLiquidacin1, *Borrartodo1, *Establecersaldoanterior1;

protected:
    void FormShow() override;

private:
    void construir();
    void enlazarGrilla();
    void disponerColumnas();
    void achicarColumnas();
    void mostrarVacio();
    bool liquidada() const;
    QVariant celdaLegal(int fila, int columna, int rol) const;

    bool enlazada_ = false; // the grid stands on the data module's rows
    int visibles_ = 0; // coefficient columns shown, plus one for "Redondeo" when the building rounds
};

extern TFormLiquidaciones *FormLiquidaciones;
