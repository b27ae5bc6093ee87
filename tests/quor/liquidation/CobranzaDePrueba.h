#pragma once

#include "tests/quor/liquidation/PlanillaDePrueba.h"

// A desk collection from owner 5001 ("Propietario 1", unit "1", building 5 in period 1) with
// SALDO_G 100, SALDO_E 7 and SALDO_I 3 in account 0, its unpaid particular expenses "Luz" (40,
// rubro 2) and "Cochera" (60, no rubro) in view of `CtaCte2`, and receipt 41 the last one made.
class CobranzaDePrueba : public PlanillaDePrueba
{
protected:
    CobranzaDePrueba();

    QVariant valor(const QString &sql, const QVariantList &valores = {});
    int filas(const char *tabla);
    double saldoG();
};
