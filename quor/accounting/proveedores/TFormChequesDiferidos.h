#pragma once

#include "platform/ui/DBGridColumn.h"
#include "platform/ui/FormBase.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
namespace ui { class DBGrid; }

// "Cheques diferidos": the deferred cheques given to suppliers and not yet paid, of every
// building or of one; registers one as paid (the bank extraction and the expense reach the
// ledger then), deletes one and prints the list. Works on the data module's `Diferidos`.
class TFormChequesDiferidos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormChequesDiferidos(QWidget *parent = nullptr);

    // The cheques of the building chosen that are still to pay, by date.
    void AplicarVista();
    void BtnPagadoClick();
    void BorrarClick();
    void BtnImprimirClick();

    QComboBox *CBEdificio;
    QLabel *LabelEdificio, *LabelFechaPago;
    ui::DBGrid *DBGrid1;
    QLabel *PanelVacio;
    QPushButton *BtnPagado, *BtnImprimir, *BtnCerrar;
    QCheckBox *CheckFecha;
    QDateEdit *DatePicker1;
    QMenu *PopupMenu1;
    bool HuboCambios = false; // a cheque was registered as paid while shown

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void mostrarEdificio();
};

extern TFormChequesDiferidos *FormChequesDiferidos;

// The columns the cheque windows show a deferred cheque in.
QList<ui::DBGridColumn> ColumnasDeChequesDiferidos();
