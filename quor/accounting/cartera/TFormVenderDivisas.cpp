/*
 * Works out what a sale brings, and what it gains or loses, from a quantity and purchase rate
 * handed in and a sale rate typed. Preparar has to run before each showing, because it loads the
 * two private figures the sums start from. The "=" button, Enter in the rate box and "Aceptar" all
 * end in Calcular, which leaves `Diferencia` and `CotizacionDeVenta` for the caller to read.
 * Nothing is booked here.
 */
#include "quor/accounting/cartera/TFormVenderDivisas.h"

#include "common/Dinero.h"
#include "quor/accounting/cartera/VentaDeDivisas.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormVenderDivisas *FormVenderDivisas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Read-only unless asked otherwise: the sale rate is the one figure typed, the other four boxes
// are filled by code.
QLineEdit *Cifra(QWidget *padre, bool soloLectura = true)
{
    auto *cifra = new QLineEdit(padre);
    cifra->setReadOnly(soloLectura);
    cifra->setAlignment(Qt::AlignRight);
    cifra->setMinimumWidth(120);
    return cifra;
}

// A loss shows in red.
void PintarDiferencia(QLabel &etiqueta, Qt::GlobalColor color)
{
    QPalette paleta = etiqueta.palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta.setPalette(paleta);
}

} // namespace

TFormVenderDivisas::TFormVenderDivisas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), EditCantidad(Cifra(this)), EditCotiz1(Cifra(this)), EditCotiz2(Cifra(this, false)),
      EditImporte1(Cifra(this)), EditImporte2(Cifra(this)), LabelDif(new QLabel(this)), SpeedButton1(new QPushButton(q("="), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)), BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Administración"));
    resize(520, 360);
    SpeedButton1->setToolTip(q("Calcular"));
    SpeedButton1->setAutoDefault(false);
    auto *cotizaciones = new QHBoxLayout;
    cotizaciones->addWidget(EditCotiz1);
    cotizaciones->addWidget(EditCotiz2);
    cotizaciones->addWidget(SpeedButton1);
    auto *campos = new QFormLayout;
    campos->addRow(q("Cantidad:"), EditCantidad);
    campos->addRow(q("Cotización:"), cotizaciones);
    campos->addRow(q("Valor de compra:"), EditImporte1);
    campos->addRow(q("Valor de venta:"), EditImporte2);
    campos->addRow(q("Diferencia:"), LabelDif);
    auto *aviso = new QLabel(q("Al realizar esta operación, el billete ya no será visible en la cartera de divisas.\n"
                               "Si la cotización de venta difiere de la de compra, la diferencia se registrará\n"
                               "como diferencia de cambio en la contabilidad del edificio."),
                             this);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Vender divisas")));
    columna->addLayout(campos);
    columna->addWidget(aviso);
    columna->addStretch();
    columna->addLayout(FilaDeBotones({}, {BtnAceptar, BtnCancelar}));
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormVenderDivisas::Calcular);
    connect(EditCotiz2, &QLineEdit::returnPressed, this, &TFormVenderDivisas::Calcular);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormVenderDivisas::aceptar);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the rate box is meant to calculate. An auto-default button can be pressed by Enter
    // from another field, which here would accept the sale at the same stroke.
    BtnAceptar->setAutoDefault(false);
}

void TFormVenderDivisas::Preparar(double cantidad, double compra)
{
    cantidad_ = cantidad;
    compra_ = compra;
    Diferencia = 0;
    CotizacionDeVenta = 0;
    EditCantidad->setText(FormatearImporte(cantidad));
    EditCotiz1->setText(FormatearImporte(compra));
    // The product goes through whole ten-thousandths, the unit DiferenciaDeCambio subtracts in,
    // before it is shown: 100 units at 350.50 show as 35050 pesos.
    EditImporte1->setText(FormatearImporte(Dinero::DeDiezmilesimos(Dinero::ADiezmilesimos(compra * cantidad))));
    EditCotiz2->clear();
    EditImporte2->clear();
    LabelDif->setText(q("$ 0.00"));
    PintarDiferencia(*LabelDif, Qt::black);
}

std::optional<double> TFormVenderDivisas::cotizacionDeVenta(QString &motivo) const
{
    // Blank text is caught before the conversion, so that it gets its own message instead of the
    // one for unreadable text.
    if (EditCotiz2->text().trimmed().isEmpty()) {
        motivo = q("Ingrese la cotización de venta.");
        return std::nullopt;
    }
    double venta = 0;
    try {
        venta = TextoAImporte(EditCotiz2->text());
    } catch (const ErrorConversion &error) {
        motivo = error.mensaje();
        return std::nullopt;
    }
    // Notes sold for nothing leave the portfolio with their whole value booked as a loss.
    if (!EsImporteQueMueve(venta)) {
        motivo = ImporteNoPositivo();
        return std::nullopt;
    }
    return venta;
}

// An unusable rate returns before any figure is touched, and the reason is dropped without a
// message; aceptar is the one that tells it.
bool TFormVenderDivisas::Calcular()
{
    QString motivo;
    const std::optional<double> venta = cotizacionDeVenta(motivo);
    if (!venta)
        return false;
    // For 100 units bought at 350 and sold at 360, the totals are 350000000 and 360000000
    // ten-thousandths, so `Diferencia` is 10000000, a gain of 1000 pesos. Sold at 340 it is
    // -10000000 and shows in red.
    Diferencia = DiferenciaDeCambio(cantidad_, compra_, *venta);
    CotizacionDeVenta = *venta;
    EditImporte2->setText(FormatearImporte(*venta * cantidad_));
    LabelDif->setText(ImporteMoneda(Dinero::DeDiezmilesimos(Diferencia), 15));
    PintarDiferencia(*LabelDif, Diferencia < 0 ? Qt::red : Qt::black);
    return true;
}

// The difference booked is the one of the rate typed for this sale, computed or not.
void TFormVenderDivisas::aceptar()
{
    QString motivo;
    if (!cotizacionDeVenta(motivo)) {
        MensajeError(motivo);
        EditCotiz2->setFocus();
        EditCotiz2->selectAll();
        return;
    }
    // The result needs no check, since the same text has just passed cotizacionDeVenta. The call
    // must come before accept(), because the action TFormVerDivisas puts on the accept gate reads
    // `Diferencia` and `CotizacionDeVenta`.
    Calcular();
    accept();
}
