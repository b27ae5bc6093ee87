/*
 * Asks for the data of one deposit or transfer and leaves it in its widgets for the caller. The
 * radio buttons decide through EsTransferencia whether the account of origin is shown, while
 * ActualizarAceptar requires an account and an amount for either kind. The caller has to fill the
 * accounts and set the date and amount before showing it, since nothing here resets them on
 * showing.
 */
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"

#include "platform/sys/Clock.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/registers/Controles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TFormConfirmaPagoTransfereciaDeposito *FormConfirmaPagoTransfereciaDeposito = nullptr;

// `Cuentas` is declared first in the class and so is built before CBAccounts and LabelEdificio,
// which are its own combo and label placed in this form.
TFormConfirmaPagoTransfereciaDeposito::TFormConfirmaPagoTransfereciaDeposito(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), Cuentas(new ElectorDeCuenta(this, [this] { ActualizarAceptar(); })),
      DateCobro(SelectorDelDia(sys::Clock::today())), EditImporte(EditorDeCifra(this)), RGTipodePago(new QButtonGroup(this)),
      RBDeposito(new QRadioButton(QStringLiteral("Depósito"), this)),
      RBTransferencia(new QRadioButton(QStringLiteral("Transferencia"), this)), EditCtaDestino(new QLineEdit(this)),
      CBAccounts(Cuentas->combo), LabelCtaOrigen(new QLabel(QStringLiteral("Cuenta de origen:"), this)),
      LabelEdificioTitulo(new QLabel(QStringLiteral("Edificio:"), this)), LabelEdificio(Cuentas->edificio),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)), BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Forma de de pago"));
    // SelectorDelDia is given no parent, so the dialog takes the date box here and deletes it with
    // itself.
    DateCobro->setParent(this);
    EditImporte->setMinimumWidth(EditImporte->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) + 16);
    // EsTransferencia compares against these ids, so they must change together.
    RGTipodePago->addButton(RBDeposito, 0);
    RGTipodePago->addButton(RBTransferencia, 1);
    RBDeposito->setChecked(true);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo de pago"), this);
    auto *filaTipo = new QHBoxLayout(tipo);
    filaTipo->addWidget(RBDeposito);
    filaTipo->addWidget(RBTransferencia);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Fecha de pago:"), DateCobro);
    campos->addRow(QStringLiteral("Importe:"), EditImporte);
    campos->addRow(tipo);
    campos->addRow(QStringLiteral("Cuenta de destino:"), EditCtaDestino);
    campos->addRow(LabelCtaOrigen, CBAccounts);
    campos->addRow(LabelEdificioTitulo, LabelEdificio);
    ArmarDialogo(this, QStringLiteral("Pagos a terceros con depósitos / transferencias"), campos, BtnAceptar, BtnCancelar);

    connect(EditImporte, &QDoubleSpinBox::valueChanged, this, &TFormConfirmaPagoTransfereciaDeposito::ActualizarAceptar);
    // Qt emits idToggled for the button going off as well as for the one going on. The handler
    // ignores the id and reads the group's state, so running twice does no harm.
    connect(RGTipodePago, &QButtonGroup::idToggled, this, &TFormConfirmaPagoTransfereciaDeposito::MostrarOrigen);
    // The deposit button was checked before the connection was made, so the origin rows are hidden
    // by this direct call.
    MostrarOrigen();
    ActualizarAceptar();
}

bool TFormConfirmaPagoTransfereciaDeposito::EsTransferencia() const
{
    return RGTipodePago->checkedId() == 1;
}

// The account a transfer leaves from shows for a transfer alone.
void TFormConfirmaPagoTransfereciaDeposito::MostrarOrigen()
{
    // Hiding leaves the chosen account in place: switching to a deposit and back shows the same
    // one.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelCtaOrigen, CBAccounts, LabelEdificioTitulo, LabelEdificio})
        w->setVisible(EsTransferencia());
}

// A deposit needs an account too, though it writes nothing to it.
void TFormConfirmaPagoTransfereciaDeposito::ActualizarAceptar()
{
    // The public copy follows the combo, so the caller reads the building of the account chosen
    // last.
    EdificioCuenta = Cuentas->EdificioCuenta();
    BtnAceptar->setEnabled(Cuentas->Elegida() && EditImporte->value() > 0);
}
