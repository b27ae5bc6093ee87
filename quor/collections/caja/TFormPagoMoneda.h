#pragma once

#include "quor/collections/cobranza/ValoresRecibidos.h"

#include "platform/ui/FormBase.h"

#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM1;

// One currency of "Divisas.db" while the currency dialog is open.
struct DList {
    int Codigo = 0;
    double Coef = 0;        // the stored rate
    QString Descripcion;
};

// "Pagos con otras monedas": an amount of foreign currency received at the collections desk, for
// the owner and building the data module stands on. The rate accepted here becomes the
// currency's stored rate. The desk sets Editando (and, to edit, Mostrar) before showing it and
// reads Moneda() after OK. "Aceptar" refuses a quantity, a rate or an amount that is no money
// received (0 or less, past the books' range), naming its box.
class TFormPagoMoneda : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPagoMoneda(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormPagoMoneda() override;

    QLabel *LabelTitular, *LabelEdificio;
    QComboBox *CBMoneda;
    QDoubleSpinBox *EditCantidad, *EditCotizacion, *EditImporte;
    QLineEdit *EditNumeros;
    QPushButton *BtnAceptar, *BtnCancelar;

    bool Editando = false;
    int CodigoMoneda = 0;   // the currency last accepted or edited

    // Fills the dialog with an item of the list, to edit it; nothing is recalculated.
    void Mostrar(const TMyMoneda &moneda);
    // The item as the dialog holds it.
    TMyMoneda Moneda() const;

    void CBMonedaChange();
    void EditCotizacionChange();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // Stores the rate accepted as the currency's; the post's failure is refused on the rate.
    ui::Refusal GuardarCotizacion();

    TDM1 &dm_;
    QList<DList> ListaDivisas;
    int DivisaActual = -1;
};
