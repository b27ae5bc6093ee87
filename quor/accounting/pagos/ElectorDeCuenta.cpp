/*
 * Keeps a combo of bank accounts, the label with the building and the dialog's callback in step.
 * Both ways of filling end in Llenar, which stores the list and selects the first account; that
 * call and the user's own choices go through Elegir, which updates the label and then calls back.
 */
#include "quor/accounting/pagos/ElectorDeCuenta.h"

#include "quor/foundation/datos/EjecutarOperacion.h"

#include <QComboBox>
#include <QLabel>

ElectorDeCuenta::ElectorDeCuenta(QWidget *padre, std::function<void()> alCambiar)
    : QObject(padre), combo(new QComboBox(padre)), edificio(new QLabel(padre)), alCambiar_(std::move(alCambiar))
{
    combo->setMinimumContentsLength(30);
    connect(combo, &QComboBox::currentIndexChanged, this, &ElectorDeCuenta::Elegir);
}

void ElectorDeCuenta::Llenar(const QList<CuentaBancaria> &cuentas)
{
    cuentas_ = cuentas;
    // Clearing and refilling move the index; with the signals blocked, Elegir runs once, below,
    // when the combo and cuentas_ agree again.
    const QSignalBlocker quieto(combo);
    combo->clear();
    for (const CuentaBancaria &c : cuentas_)
        combo->addItem(c.texto);
    combo->setCurrentIndex(cuentas_.isEmpty() ? -1 : 0);
    Elegir();
}

bool ElectorDeCuenta::LlenarConCuentas(TDM1 &dm, const QString &filtroEdificios)
{
    QList<CuentaBancaria> cuentas; // none when they could not be read
    const bool leidas = EjecutarOperacion([&] { cuentas = CuentasBancarias(dm, filtroEdificios); });
    Llenar(cuentas);
    return leidas;
}

const CuentaBancaria *ElectorDeCuenta::Elegida() const
{
    const int i = combo->currentIndex();
    // The combo's items follow the order of cuentas_, so the index serves both. The pointer leads
    // into cuentas_ and is good only until the next Llenar.
    return i >= 0 && i < cuentas_.size() ? &cuentas_.at(i) : nullptr;
}

int ElectorDeCuenta::EdificioCuenta() const
{
    const CuentaBancaria *c = Elegida();
    return c ? c->edificio : -1;
}

void ElectorDeCuenta::Elegir()
{
    const CuentaBancaria *c = Elegida();
    edificio->setText(c ? c->edificioName : QString());
    if (alCambiar_)
        alCambiar_();
}
