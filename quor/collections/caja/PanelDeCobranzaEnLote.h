#pragma once

#include "quor/collections/cobranza/PlanDeCobranza.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDM1;
struct RubrosDeLaCaja;

// "Cobranza masiva" of the desk: every owner of one building with the total of their balances.
// The clerk checks the owners who paid and corrects amounts; "Aceptar" posts every checked
// owner's payment as one operation, dated by the desk's date, without receipt.
class PanelDeCobranzaEnLote : public QWidget
{
public:
    // `fecha` is the desk's date; `rubros` the reserved rubros as the desk found them when shown.
    PanelDeCobranzaEnLote(std::function<QDate()> fecha, const RubrosDeLaCaja &rubros, QWidget *parent);

    QComboBox *CBEdificio;
    QPushButton *btnAplicar;
    QCheckBox *CheckBoxRedondear;
    // Code, unit, name, balance and the amount collected, which the clerk may change.
    QTreeWidget *LVProp;
    QLabel *LabelCobranzaTotal, *LabelSeleccionados;
    QPushButton *btnAceptarLote;
    QCheckBox *CheckBoxSeleccionarTodo;
    QMenu *PopupMenu2;
    QAction *Modificarmontocobrado1, *Redondeartodo1;

    // The codes of the buildings of CBEdificio, and the index of the one whose list is shown.
    QStringList CodigosEdificios;
    int EdificioLote = -1;
    // The last amount asked for was left as it was.
    bool MontoSinCambio = false;

    // At each show of the desk: the buildings again, the one shown before still chosen.
    void Mostrar(TDM1 &dm);
    void CBEdificioChange();
    // The owners of the chosen building, each with what it owes over all its accounts.
    void CBEdificioCloseUp();
    void TotalizarLote();
    void CheckBoxSeleccionarTodoClick();
    void Modificarmontocobrado1Click();
    // Enter asks for one amount after another, down the list, until one is left as it was.
    void LVPropKeyPress();
    void PopupMenu2Popup();
    void Redondeartodo1Click();
    // Every checked row is read first; one that cannot be read posts nothing.
    void btnAceptarLoteClick();
    // What `monto` (ten-thousandths) pays of the owner's balances as they stand now.
    PlanDeCobranza CobrarLotePropietario(int propietario, qint64 monto);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool redondeando() const;
    void ponerRedondeo();
    QTreeWidgetItem *agregarFila(const QString &unidad, const QString &nombre);

    std::function<QDate()> fecha_;
    const RubrosDeLaCaja &rubros_;
    TDM1 *dm_ = nullptr;
};
