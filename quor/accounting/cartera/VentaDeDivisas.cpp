/*
 * Computes the exchange difference of a currency sale and books it. VenderDivisa takes the
 * purchase rate out of the row's concept, compares both totals, and writes the ledger entry and
 * the sold mark inside one OperacionDePlanilla. A step that fails throws, so confirmar() is
 * reached only when both writes went through.
 */
#include "quor/accounting/cartera/VentaDeDivisas.h"

#include "common/Dinero.h"
#include "quor/accounting/contable/AsientoDelLibro.h"
#include "quor/accounting/proveedores/PrimerValor.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

double CotizacionDeCompra(const QString &concepto)
{
    const qsizetype igual = concepto.indexOf(QStringLiteral("= $")), cierre = concepto.indexOf(QLatin1Char(')'));
    // The 4 skips "= $" and the blank after it. In "(x = $ 350)" the mark is at 3 and the
    // parenthesis at 10, so three characters are taken from position 7: "350".
    const QString texto = igual >= 0 && cierre >= 0 ? concepto.mid(igual + 4, cierre - igual - 4) : concepto;
    // The desk writes the rate in currency format, thousands separators included.
    try {
        return TextoAImporte(texto);
    } catch (const ErrorConversion &) {
        return 0;
    }
}

qint64 DiferenciaDeCambio(double cantidad, double compra, double venta)
{
    // Each total is made whole before subtracting, so the result is exact in ten-thousandths and
    // can be compared with 0.
    return Dinero::ADiezmilesimos(venta * cantidad) - Dinero::ADiezmilesimos(compra * cantidad);
}

void VenderDivisa(TDM1 &dm, double cotizacionDeVenta, const QString &rubroDiferencia, const QDateTime &cuando)
{
    ExigirImporteQueMueve(cotizacionDeVenta);
    db::Table &divisa = *dm.Caja;
    const qint64 diferencia =
        DiferenciaDeCambio(Importe(divisa, "MONTO_IN"), CotizacionDeCompra(Valor(divisa, "CONCEPTO").toString()), cotizacionDeVenta);
    if (diferencia == 0)
        throw FallaDePlanilla{QStringLiteral("No hay nada que registrar.")};
    const QVariant edificio = Valor(divisa, "EDIFICIO");
    const double importe = Dinero::DeDiezmilesimos(std::abs(diferencia));
    OperacionDePlanilla operacion(dm);
    dm.Movimientos->setFiltered(false);
    // One of the two amounts is 0: a loss of 1000 pesos goes in as 1000 and 0, a gain as 0 and
    // 1000. The sign is carried by the column, which is why `importe` is absolute.
    Asentar(dm,
            {edificio, PeriodoActualDelEdificio(dm, edificio), Valor(divisa, "CUENTA"), rubroDiferencia.toInt(), Valor(divisa, "REF"),
             diferencia < 0 ? importe : 0, diferencia > 0 ? importe : 0, 1},
            QStringLiteral("Diferencia de cotización entre compra y venta"), cuando);
    if (!divisa.edit())
        throw FallaDePlanilla{divisa.lastError().message};
    Poner(divisa, "COBRADO", true);
    Grabar(divisa);
    operacion.confirmar();
}
