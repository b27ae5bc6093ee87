#pragma once

#include <QDateTime>
#include <QString>

class TDM1;

// A transfer of `monto` from account `cuentaDebito` of building `edificioDebito` to account
// `cuentaCredito` of building `edificioCredito` (the same building for a transfer within it).
struct OperacionFinanciera {
    int edificioDebito = 0, cuentaDebito = 0;
    int edificioCredito = 0, cuentaCredito = 0;
    QString detalle;
    double monto = 0;
};

enum class Operacion { Hecha, SinRubro };

// Books the transfer dated `cuando` under the rubro "OPERACIONES FINANCIERAS" (its description
// exactly so): `Debe` on the debited account and `Haber` on the credited one, each in its
// building's current period. Nothing is written without that rubro. One operation: both
// movements or none, FallaDePlanilla with the reason when it fails.
Operacion RegistrarOperacionFinanciera(TDM1 &dm, const OperacionFinanciera &operacion, const QDateTime &cuando);
