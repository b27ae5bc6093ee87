#pragma once

#include <QDateTime>
#include <QString>

class TDM1;

// The rate a held amount was bought at, read back from the concept the desk wrote for it: the
// number after "= $" and a blank, up to the first ")"; the whole concept when either is missing.
// 0 when that text is no number.
double CotizacionDeCompra(const QString &concepto);

// Exchange difference of selling `cantidad` units bought at `compra` pesos each at `venta` each,
// in whole ten-thousandths of a peso: positive is a gain.
qint64 DiferenciaDeCambio(double cantidad, double compra, double venta);

// Sells the held amount `dm.Caja` stands on at `cotizacionDeVenta` pesos a unit: the exchange
// difference against the purchase rate its concept holds, as the row stands, booked on the row's
// account under the rubro `rubroDiferencia` (a gain in `Haber`, a loss in `Debe`) in its
// building's current period, and the row marked sold. One operation: all of it or nothing,
// FallaDePlanilla when it fails; a rate of 0 or less sells for nothing and is refused
// (ImporteNoPositivo()), as is a rate that leaves no difference ("No hay nada que registrar.").
void VenderDivisa(TDM1 &dm, double cotizacionDeVenta, const QString &rubroDiferencia, const QDateTime &cuando);
