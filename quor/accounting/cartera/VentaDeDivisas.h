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

// Sells the held amount `dm.Caja` stands on with the exchange difference `diferencia` (in
// ten-thousandths, not 0): the difference booked on the row's account under the rubro
// `rubroDiferencia` (a gain in `Haber`, a loss in `Debe`) in its building's current period, and
// the row marked sold. One operation: all of it or nothing, FallaDePlanilla when it fails.
void VenderDivisa(TDM1 &dm, qint64 diferencia, const QString &rubroDiferencia, const QDateTime &cuando);
