#pragma once

#include <QDate>

class TDM1;
struct CuentaDePropietario;

// "Crear saldos iniciales": every owner of the account's building, in code order, gets the
// balance row of the account when it has none and the opening entry "Saldo anterior" when the
// account has no entry, both dated `fecha`. `cuenta.propietario` is not read. One operation:
// every owner or none (FallaDePlanilla). `Saldos` and `CtaCte` are left filtered to the last
// owner's account.
void CrearSaldosIniciales(TDM1 &dm, CuentaDePropietario cuenta, const QDate &fecha);
