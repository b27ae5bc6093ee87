#pragma once

#include "platform/ui/FormBase.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace ui {
class DBGrid;
} // namespace ui

// "Recibos": the receipts that manual collections wrote, listed (cancelled ones red and struck
// out), searched by date, owner, number or building and period, reprinted (original, copy or a
// chosen model; the current receipt or the whole list) and cancelled or restored. Cancelling only
// marks the receipt: balances, current accounts, ledger and cash are never touched.
class TFormRecibos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormRecibos(QWidget *parent = nullptr);
    ~TFormRecibos() override;

    QLabel *LabelTitulo, *LabelCancelado, *LabelRecno, *Label12, *PanelSinRegistros;
    QLabel *DBTextNumero, *DBTextFecha, *DBTextEdificio, *DBTextPropietario, *DBTextUnidad, *DBTextCuenta,
        *DBTextTotal;
    QTabWidget *PageControl1;
    QWidget *TabListado, *TabBuscar, *PanelDetalle, *PanelFiltros;
    ui::DBGrid *DBGrid2, *DBGrid1;
    QRadioButton *RadioButtonFecha, *RadioButtonProp, *RadioButtonNro, *RadioButtonEdificio;
    QDateEdit *FechaPicker;
    QLineEdit *EditBuscar;
    QComboBox *CBEdificios, *CBPeriodos;
    QPushButton *Button1, *Label14, *Label29, *Label7, *BtnCancelar, *BtnImprimir;
    QCheckBox *CBImprimirRecibo, *CBImprimirCopia, *CBLote;
    QStatusBar *StatusBar1;

    // The building codes behind CBEdificios and the period numbers behind CBPeriodos.
    QStringList CodigosEdificios, CodigosPeriodos;

    // A search kind was chosen: its controls show and the list is unfiltered.
    void RadioButtonClick();
    // "Buscar" and Enter in EditBuscar.
    void Button1Click();
    // The periods of the building chosen, the last one chosen.
    void CBEdificiosChange();
    // "Ver todos los recibos".
    void Label14Click();
    // The link "recibo": the model chooser.
    void Label29Click();
    // "Cancelar" / "Deshacer": the current receipt's cancellation switched, without asking.
    void BtnCancelarClick();
    void BtnImprimirClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // What the data module's scroll rule asks of the window: the current receipt's state.
    void mostrarRecibo();
    void quitarFiltro();
    // The empty panel and the count after the list changed.
    void mostrarEstadoDeLista();
    // Prints the list as it stands through `archivo`; a missing file is said and unchecks `casilla`.
    void imprimir(const QString &archivo, QCheckBox *casilla);
    void imprimirPlantillas();
};

extern TFormRecibos *FormRecibos;
