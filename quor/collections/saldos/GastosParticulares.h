#pragma once

#include <QDate>
#include <QString>

class TDM1;
struct CuentaDePropietario;

// A particular charge as the charge dialog gives it.
struct CargoParticular {
    QDate fecha;
    QString concepto;
    double importe = 0;
    int rubro = 0;
};

// "Ingresar Gasto": appends the charge to the owner's account in `CtaCte` (its view) with the
// expense and interest balances of the owner's balance row, which `Saldos` stands on, and the
// charge balance raised by the amount; the balance row then takes that charge balance. One
// operation (FallaDePlanilla, also for an amount that is no charge: 0 or less, past the books'
// range).
void IngresarGasto(TDM1 &dm, const CuentaDePropietario &cuenta, const CargoParticular &gasto);

// "Modificar gasto particular": the entry `CtaCte` stands on takes the charge's date,
// description, amount and rubro. Balances are left to the recompute. FallaDePlanilla when the
// amount is no charge or the post is refused, and the entry keeps its stored values.
void ModificarGasto(TDM1 &dm, const CargoParticular &gasto);
