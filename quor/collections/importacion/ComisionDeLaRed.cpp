/*
 * Works out a network's commission on one payment, by a fixed rate for two modes and by the slip
 * type of the owner's building in the default case. Rates apply to pesos, and the listed result
 * goes back to ten-thousandths.
 */
#include "quor/collections/importacion/ComisionDeLaRed.h"

#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"

#include <algorithm>

namespace {

constexpr int ModoBanelco = 7, ModoBBVA = 14, ModoPlataformaDePagos = 15;

} // namespace

double ComisionDeLaBoleta(double importe, const ComisionDeBoleta &tipo)
{
    if (Dinero::ADiezmilesimos(tipo.comision) == 0)
        return 0;
    // An amount equal to the threshold still pays the minimum: with 2 % over 1000 and a minimum of
    // 15, 1000 gives 15 and 1500 gives 30.
    return Dinero::ADiezmilesimos(importe) > Dinero::ADiezmilesimos(tipo.montoMinimo) ? importe * tipo.comision / 100
                                                                                      : tipo.comisionMinima;
}

double ComisionDeBanelco(double importe)
{
    return Dinero::RedondearDiezmilesimos(importe * TasaDeComisionFija / 100);
}

double ComisionDeBBVA(double importe)
{
    // The minimum rules up to 200: 100 would give 1.21, so 2.42 is charged.
    return std::max(ComisionMinimaDeBBVA, ComisionDeBanelco(importe));
}

std::optional<qint64> ComisionListadaDeLaRed(int red, int propietario, qint64 importe, ConsultasDeCobranza &consultas)
{
    const double monto = Dinero::DeDiezmilesimos(importe);
    double comision = 0;
    switch (red) {
    case ModoPlataformaDePagos: return std::nullopt;
    case ModoBanelco: comision = ComisionDeBanelco(monto); break;
    case ModoBBVA: comision = ComisionDeBBVA(monto); break;
    default: {
        // Owner 12045 belongs to building 12; without its row or its slip type the commission is
        // 0.
        const std::optional<EdificioDeCobranza> edificio = consultas.edificio(propietario / 1000);
        const std::optional<ComisionDeBoleta> tipo = edificio ? consultas.comisionDeBoleta(edificio->banco) : std::nullopt;
        comision = tipo ? Dinero::RedondearDiezmilesimos(ComisionDeLaBoleta(monto, *tipo)) : 0;
    }
    }
    return DiezmilesimosMostrados(comision);
}
