#pragma once

#include "platform/ui/DBGridColumn.h"
#include "platform/ui/FormBase.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
namespace ui { class DBGrid; }

// "Cheques en cartera": the cheques received and not yet deposited, of every building or of one,
// by date received or by collection date; deposits one into a bank account (booking what it paid
// as income), deletes one and prints the list. Works on the data module's `Caja`.
class TFormCheques : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCheques(QWidget *parent = nullptr);

    void AplicarVista();
    void BtnCobrarChequeClick();
    void BorrarClick();
    void BtnImprimirClick();

    // The codes of the rubros a deposit books the cheque's parts under, found when shown.
    QString RubroExpensas, RubroPunitorios, RubroReintegros;
    bool HuboCobros = false; // a cheque was deposited while shown

    QComboBox *CBEdificio;
    QCheckBox *CBFechaCobro;
    ui::DBGrid *DBGrid2;
    QLabel *PanelCuentas;
    QPushButton *BtnCobrarCheque, *BtnImprimir, *BtnCerrar;
    QMenu *PopupMenu1;

protected:
    void FormShow() override;
    void FormHide() override;
};

extern TFormCheques *FormCheques;

// The columns the cheque windows show a cheque in portfolio in.
QList<ui::DBGridColumn> ColumnasDeChequesEnCartera();
