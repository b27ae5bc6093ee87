#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Texts compared by the tests are shown as text when they differ.
inline void PrintTo(const QString &texto, std::ostream *salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

// Runs an operation of the account rules: false when it failed (FallaDePlanilla), as a window
// would then tell the user.
bool EjecutarSinFalla(const std::function<void()> &operacion);

// Building 5 "Consorcio de prueba" with owners 5001 to 5003 ("Propietario 1" to 3), its accounts 0
// "Expensas comunes" and 1 "Expensas extraordinarias", every balance at 0, and helpers that write
// and read entries and balances as plain rows.
class CuentasDePrueba : public ::testing::Test
{
protected:
    using Valores = QList<std::pair<QString, QVariant>>;

    // An entry of the owner's account, appended through `CtaCte` and its rules (numbered within
    // the account).
    void entrada(double propietario, int cuenta, const QDate &fecha, const QString &concepto, const Valores &mas = {});
    // The owner's balance row of the account takes `valores`.
    void saldo(double propietario, int cuenta, const Valores &valores);
    // The building's monthly rate and rounding.
    void edificio(const Valores &valores);
    QVariant valor(const QString &sql, const QVariantList &valores = {});
    // The rows of `sql`, each written by `formato`, joined with " ; " (FilasDeConsulta): SQL that
    // both engines read alike.
    QString leerFilas(const char *formato, const QString &sql, const QVariantList &valores = {});
    // `expresion` over the account's entries in number order, joined with " ; ".
    QString entradas(double propietario, int cuenta, const QString &expresion);
    // The `cual`-th post from now on fails as a full disk would.
    void fallarEnPost(int cual);

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};
