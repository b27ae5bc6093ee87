#pragma once

#include "quor/accounting/periodos/TotalesDelEdificio.h"

#include <optional>

class TDM1;

// What the cash statement's tabs add up, read through queries of their own so the shared tables
// keep their rows and place. Amounts in ten-thousandths. Rows that could not all be read add
// nothing: each throws FallaDePlanilla (NoSePudoLeer), never a sum of part of the rows.

struct SumasDeMovimientos {
    qint64 debe = 0, haber = 0;
    qint64 saldo() const { return haber - debe; }
};
// The movements, open and closed, of building `edificio`'s period `periodo`, of one account or of all.
SumasDeMovimientos SumarMovimientos(TDM1 &dm, int edificio, int periodo, std::optional<int> cuenta);

// The account totals of the period's summary (its rows under the rubro `totalCuenta`).
QList<TotalDeCuenta> TotalesDeCuentas(TDM1 &dm, int edificio, int periodo, int totalCuenta);

// The cheques of building `edificio` still in portfolio.
qint64 ChequesEnCarteraDelEdificio(TDM1 &dm, int edificio);
