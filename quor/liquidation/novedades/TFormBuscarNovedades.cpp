/*
 * Looks up a voucher by one of three criteria chosen with radio buttons. Elegir keeps the controls
 * in step with the choice, while BtnBuscarClick turns it into a criterion and a value for
 * BuscarComprobante, which works on the shared DM1. The voucher window, if there is one, is then
 * told the criterion. The search does not close the dialog, so several can follow one another.
 */
#include "quor/liquidation/novedades/TFormBuscarNovedades.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/liquidation/novedades/TFormNovedades.h"
#include "quor/registers/Controles.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TFormBuscarNovedades *FormBuscarNovedades = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QLineEdit *EditDeNumero(QWidget *padre)
{
    auto *edit = new QLineEdit(padre);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(q("[0-9]{0,15}")), edit));
    return edit;
}

} // namespace

TFormBuscarNovedades::TFormBuscarNovedades(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::WindowStaysOnTopHint),
      RBReferencia(new QRadioButton(q("Nro. de referencia:    #"), this)),
      RBComprobante(new QRadioButton(q("Nro. de comprobante:"), this)),
      RBFecha(new QRadioButton(q("Fecha"), this)),
      EditReferencia(EditDeNumero(this)),
      EditComprobante(EditDeNumero(this)),
      DPFecha(SelectorDeFecha(this)),
      LabelExplicacion(new QLabel(this)),
      BtnBuscar(new QPushButton(q("Buscar"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setWindowTitle(q("Novedades"));
    // Checked before the toggled connections exist, so Elegir does not run here; FormShow calls
    // it.
    RBReferencia->setChecked(true);
    LabelExplicacion->setWordWrap(true);
    LabelExplicacion->setMinimumWidth(380);
    auto *opciones = new QGridLayout;
    opciones->addWidget(RBReferencia, 0, 0);
    opciones->addWidget(EditReferencia, 0, 1);
    opciones->addWidget(RBComprobante, 1, 0);
    opciones->addWidget(EditComprobante, 1, 1);
    opciones->addWidget(RBFecha, 2, 0);
    opciones->addWidget(DPFecha, 2, 1);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Buscar gastos")));
    columna->addLayout(opciones);
    columna->addWidget(LabelExplicacion);
    columna->addLayout(FilaDeBotones({BtnBuscar}, {BtnCerrar}));
    BtnBuscar->setDefault(true);
    for (QRadioButton *rb : {RBReferencia, RBComprobante, RBFecha})
        connect(rb, &QRadioButton::toggled, this, [this](bool elegido) {
            // A change of choice emits toggled twice, for the button going off and the one going
            // on; only the latter acts.
            if (elegido)
                Elegir();
        });
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormBuscarNovedades::BtnBuscarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::close);
}

void TFormBuscarNovedades::FormShow()
{
    // The date returns to today at each show, while the chosen criterion and the typed numbers
    // remain.
    DPFecha->setDate(sys::Clock::today());
    Elegir();
}

void TFormBuscarNovedades::Elegir()
{
    // Enabling comes before setFocus because Qt gives no focus to a disabled widget. The radio
    // buttons share a parent and so exclude one another, which leaves one box enabled.
    EditReferencia->setEnabled(RBReferencia->isChecked());
    EditComprobante->setEnabled(RBComprobante->isChecked());
    DPFecha->setEnabled(RBFecha->isChecked());
    if (RBReferencia->isChecked()) {
        LabelExplicacion->setText(
            q("Es el número interno de referencia (corresponde al orden en que fue ingresado el comprobante)"));
        EditReferencia->setFocus();
    } else if (RBComprobante->isChecked()) {
        LabelExplicacion->setText(q("Es el número de comprobante que fue ingresado junto a los demás datos del mismo"));
        EditComprobante->setFocus();
    } else {
        LabelExplicacion->setText(q("Es la fecha del comprobante que fue ingresado junto a los demás datos del mismo"));
        DPFecha->setFocus();
    }
}

void TFormBuscarNovedades::BtnBuscarClick()
{
    const db::Table::State estado = DM1->Gastos->state();
    // A voucher still being entered ends the call before the search, leaving the entry as it is.
    if (estado == db::Table::State::Edit || estado == db::Table::State::Insert) {
        MensajeInformacion(q("Acepte o cancele el comprobante que está ingresando antes de buscar otro."));
        return;
    }
    // Reference is the default and the other two override it. The QVariant holds a double for the
    // numbers, so "000123" becomes 123, and a QDate for the date.
    BuscarPor criterio = BuscarPor::Referencia;
    QVariant valor = EditReferencia->text().toDouble();
    if (RBComprobante->isChecked()) {
        criterio = BuscarPor::Numero;
        valor = EditComprobante->text().toDouble();
    } else if (RBFecha->isChecked()) {
        criterio = BuscarPor::Fecha;
        valor = DPFecha->date();
    }
    BuscarComprobante(*DM1, criterio, valor);
    // The pointer is null while there is no voucher window. The order is shown whether or not the
    // search found anything, as no result is checked.
    if (FormNovedades)
        FormNovedades->MostrarOrden(criterio);
}
