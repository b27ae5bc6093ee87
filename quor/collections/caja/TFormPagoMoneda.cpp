/*
 * Takes in an amount of foreign currency, where quantity times rate gives the amount in the books'
 * money. FormShow reads the currencies into the combo and ListaDivisas in the same order, so
 * DivisaActual is a position in both. A change of currency or quantity goes through
 * CBMonedaChange, a change of rate through EditCotizacionChange, and both rewrite the amount.
 * Accepting runs the checks and writes the rate to the table, which also settles CodigoMoneda for
 * Moneda(). To edit an item, Mostrar has to come before the dialog is shown, because FormShow
 * picks the combo row by CodigoMoneda.
 */
#include "quor/collections/caja/TFormPagoMoneda.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormPagoMoneda::TFormPagoMoneda(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(q("FormPagoMoneda"));
    setWindowTitle(q("Pagos con otras monedas"));
    LabelTitular = new QLabel(this);
    LabelEdificio = new QLabel(this);
    CBMoneda = new QComboBox(this);
    EditCantidad = CampoDeImporte(this);
    EditCotizacion = CampoDeImporte(this);
    EditImporte = CampoDeImporte(this);
    EditNumeros = new QLineEdit(this);
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);

    auto *campos = new QFormLayout;
    campos->addRow(q("Titular"), LabelTitular);
    campos->addRow(q("Edificio"), LabelEdificio);
    campos->addRow(q("Tipo de moneda:"), CBMoneda);
    campos->addRow(q("Cantidad:"), EditCantidad);
    campos->addRow(q("Cotización:"), EditCotizacion);
    campos->addRow(q("Importe:"), EditImporte);
    campos->addRow(q("Número:"), EditNumeros);
    ArmarDialogo(this, q("Ingreso de divisas"), campos, BtnAceptar, BtnCancelar);
    // Notes received: a quantity and a rate above zero, whose amount the books can keep. Then
    // "Aceptar" stores the rate, and closes only when it could.
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditCantidad->value(), q("Cantidad:")), EditCantidad}; });
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditCotizacion->value(), q("Cotización:")), EditCotizacion}; });
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditImporte->value(), q("Importe:")), EditImporte}; });
    // An amount past what the box holds would show cut to its largest.
    acceptGate().addCheck([this] {
        // The product is worked out afresh from the two boxes because EditImporte limits what it
        // is given to its maximum, so its own value would look acceptable. With a maximum of 1000,
        // 50 at 30 shows 1000 while the product is 1500.
        const double producto = EditCantidad->value() * EditCotizacion->value();
        return ui::Refusal{producto > EditImporte->maximum() ? RechazoDeImporte(producto, q("Importe:")) : QString(), EditCantidad};
    });
    // Unlike the checks above, this one writes to the table, so it belongs after those that only
    // look at the boxes.
    acceptGate().addCheck([this] { return GuardarCotizacion(); });

    connect(CBMoneda, &QComboBox::currentIndexChanged, this, &TFormPagoMoneda::CBMonedaChange);
    connect(EditCantidad, &QDoubleSpinBox::valueChanged, this, &TFormPagoMoneda::CBMonedaChange);
    connect(EditCotizacion, &QDoubleSpinBox::valueChanged, this, &TFormPagoMoneda::EditCotizacionChange);
    SaltarConEnter({EditCantidad, EditCotizacion, EditNumeros}, BtnAceptar);
}

TFormPagoMoneda::~TFormPagoMoneda() = default;

// For a new item only the numbers are cleared; quantity, rate and amount keep what the boxes last
// held.
void TFormPagoMoneda::FormShow()
{
    LabelTitular->setText(dm_.Propietarios->fieldByName(q("NOMBRE"))->asString());
    LabelEdificio->setText(dm_.Edificios->fieldByName(q("NOMBRE"))->asString());
    if (!Editando)
        EditNumeros->clear();
    // What the dialog shows stays as it is until the clerk changes it. Read again after the
    // dialog opened without them, the currencies offer the one the value was in, or the first
    // one with its stored rate.
    const QSignalBlocker quieto(CBMoneda);
    LlenarConCodigos(
        *CBMoneda, *dm_.Divisas->database(),
        [this] {
            // The combo and the list are emptied and filled together, since a row of one is looked
            // up by its position in the other.
            CBMoneda->clear();
            ListaDivisas.clear();
            CursorPropio divisas(dm_.Divisas->database(), dm_.Divisas->tableName(), QString());
            const bool leidas = RecorrerFilasOAvisar(divisas, q("la lista de divisas"), [this](db::Table &t) {
                DList divisa{int(t.fieldByName(q("CODIGO"))->asInteger()), t.fieldByName(q("COEF"))->asFloat(),
                             t.fieldByName(q("DESCRIPCIO"))->asString()};
                ListaDivisas << divisa;
                // The first row added to an empty combo becomes current by itself. During FormShow
                // the blocker keeps that from reaching CBMonedaChange, which would replace a rate
                // put in by Mostrar with the stored one.
                CBMoneda->addItem(divisa.Descripcion);
            });
            // Falls back to the first row when CodigoMoneda is not listed, and to -1, no
            // selection, when nothing was read. With codes 3, 7 and 9 and CodigoMoneda 7, the loop
            // ends with DivisaActual at 1.
            DivisaActual = ListaDivisas.isEmpty() ? -1 : 0;
            for (qsizetype i = 0; i < ListaDivisas.size(); ++i)
                if (ListaDivisas.at(i).Codigo == CodigoMoneda)
                    DivisaActual = int(i);
            CBMoneda->setCurrentIndex(DivisaActual);
            return leidas;
        },
        [this](int i) { return i >= 0 && i < ListaDivisas.size() ? QVariant(ListaDivisas.at(i).Codigo) : QVariant(); },
        [this](bool otroElegido) {
            if (otroElegido)
                CBMonedaChange();
        });
    EditCantidad->setFocus();
}

// CodigoMoneda, the combo's text and the boxes are left alone, so Moneda() can still be read once
// the dialog has closed.
void TFormPagoMoneda::FormHide()
{
    ListaDivisas.clear();
    DivisaActual = -1;
}

void TFormPagoMoneda::Mostrar(const TMyMoneda &moneda)
{
    // Both boxes are silenced so that the item's own rate and amount go in as they were kept,
    // without the slots recalculating from the stored rate in between.
    const QSignalBlocker cantidad(EditCantidad), cotizacion(EditCotizacion);
    CodigoMoneda = moneda.Codigo;
    EditCantidad->setValue(moneda.Cantidad);
    EditCotizacion->setValue(moneda.Cotizacion);
    EditImporte->setValue(moneda.Importe);
    EditNumeros->setText(moneda.Numeros);
}

// The code comes from CodigoMoneda, not from the combo: it matches the currency shown once
// GuardarCotizacion has accepted it.
TMyMoneda TFormPagoMoneda::Moneda() const
{
    return {CodigoMoneda, CBMoneda->currentText(), EditCantidad->value(), EditCotizacion->value(), EditImporte->value(),
            EditNumeros->text()};
}

// A currency chosen, or a quantity typed: the stored rate comes back.
void TFormPagoMoneda::CBMonedaChange()
{
    DivisaActual = CBMoneda->currentIndex();
    if (DivisaActual < 0 || DivisaActual >= ListaDivisas.size())
        return;
    // Silenced so that setting the rate does not also run EditCotizacionChange; the amount is set
    // once, below. With a stored rate of 20, typing a quantity of 50 gives 1000, and a rate of 21
    // typed earlier goes back to 20.
    const QSignalBlocker cotizacion(EditCotizacion);
    EditCotizacion->setValue(ListaDivisas.at(DivisaActual).Coef);
    EditImporte->setValue(EditCantidad->value() * ListaDivisas.at(DivisaActual).Coef);
    EditCantidad->setFocus();
}

// The rate typed here affects the amount alone; the table and ListaDivisas keep the old rate until
// the dialog is accepted.
void TFormPagoMoneda::EditCotizacionChange()
{
    EditImporte->setValue(EditCotizacion->value() * EditCantidad->value());
}

// An empty refusal lets the dialog close. With no currency selected nothing is stored and
// CodigoMoneda stays as it was.
ui::Refusal TFormPagoMoneda::GuardarCotizacion()
{
    if (DivisaActual < 0 || DivisaActual >= ListaDivisas.size())
        return {};
    const int codigo = ListaDivisas.at(DivisaActual).Codigo;
    db::Table &divisas = *dm_.Divisas;
    // This moves the data module's own Divisas table to the currency's row and leaves it there.
    if (divisas.locate(q("CODIGO"), {codigo})) {
        if (!divisas.edit() || !divisas.fieldByName(q("COEF"))->setValue(EditCotizacion->value()) || !divisas.post()) {
            // The message is taken before cancel(), so nothing cancel() does can replace it.
            // Returning here also leaves CodigoMoneda unchanged.
            const QString motivo = divisas.lastError().message;
            divisas.cancel();
            return {motivo, EditCotizacion};
        }
    }
    CodigoMoneda = codigo;
    return {};
}
