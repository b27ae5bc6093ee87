#pragma once

#include "quor/liquidation/cargos/ComposicionDeGastos.h"

#include "platform/ui/FormBase.h"

#include <QList>

class QLabel;
class QPushButton;
namespace ui {
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace ui

// "Composición de gastos paticulares": during a collection at the desk, the owner's particular
// expenses paid, each made a ledger credit and settled in the current account. The collections
// window positions `Saldos` and `Propietarios` on the owner, filters `CtaCte2` to the owner's
// unpaid items, sets the collection's inputs and reads the results after the window closes.
class TFormComposicionGastos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormComposicionGastos(QWidget *parent = nullptr);
    ~TFormComposicionGastos() override;

    // Set by the collections window before showing it.
    DatosDeCobranza Cobranza;
    // Read by the collections window after it closes: the total paid and the descriptions of the
    // items accepted, joined with ", ".
    double Total = 0;
    QString Resultado;
    // What it booked since it was last shown, for the collection to give it its receipt's number.
    const QList<GastoCompuesto> &Compuestos() const { return compuestos_; }

    QLabel *LabelTitulo, *PanelVacio, *LabelTotal;
    // Made at the first show.
    ui::DBGrid *DBGrid1 = nullptr;
    ui::DBComboBox *CBRubro = nullptr, *CBCuenta = nullptr;
    ui::DBEdit *EditDetalle = nullptr, *EditImporte = nullptr;
    QWidget *Panel1;
    QPushButton *BtnAgregar, *BtnEditar, *BtnAceptar, *BtnCancelar, *BtnBorrar, *Label7;

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void crearControles();
    // The composed item `Movimientos` stands on (-1: none of this collection's).
    int compuestoActual() const;
    void mostrarTotal();
    void mostrarItems();

    QWidget *lugarDeGrilla_;
    QList<GastoCompuesto> compuestos_;
    int editado_ = -1;        // the composed item being edited
    QString descripcion_;     // of the item being added
};

extern TFormComposicionGastos *FormComposicionGastos;
