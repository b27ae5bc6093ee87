#pragma once

#include "quor/accounting/pagos/CuentasBancarias.h"

#include <QObject>

#include <functional>

class QComboBox;
class QLabel;
class QWidget;

// The bank account the cheque and the deposit dialogs pay from: the accounts the caller offers,
// the building of the one chosen beside it, and `alCambiar` called after every choice so the
// dialog can enable "Aceptar".
class ElectorDeCuenta : public QObject
{
public:
    ElectorDeCuenta(QWidget *padre, std::function<void()> alCambiar);

    // Offers `cuentas` and chooses the first, if any.
    void Llenar(const QList<CuentaBancaria> &cuentas);
    // Offers the accounts CuentasBancarias(dm, filtroEdificios) reads; when their read fails it is
    // told, nothing is offered and the answer is false (the dialog then has nothing to pay from).
    bool LlenarConCuentas(TDM1 &dm, const QString &filtroEdificios);
    // The account chosen; null with none.
    const CuentaBancaria *Elegida() const;
    // Its building; -1 with none.
    int EdificioCuenta() const;

    QComboBox *const combo;
    QLabel *const edificio;

private:
    void Elegir();

    QList<CuentaBancaria> cuentas_;
    std::function<void()> alCambiar_;
};
