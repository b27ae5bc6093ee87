/*
 * Computes surcharges, percentages and amounts in words for the slips.
 */
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"

#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "common/Dinero.h"

double Recargo(double base, int dias, double tasa)
{
    // Rate 6 for 10 days adds 200 to 10000, so a base of 200 gives 10200 x 200 / 10000 = 204. Zero
    // days leave the factor at 10000.
    const long double factor = (static_cast<long double>(dias) * tasa * 10000) / 100 / 30 + 10000;
    return Dinero::RedondearDiezmilesimos(static_cast<double>(factor * base / 10000));
}

double Porcentaje(double importe, double tasa)
{
    return Dinero::RedondearDiezmilesimos(static_cast<double>(static_cast<long double>(importe) * tasa / 100));
}

QString LetrasDePlantilla(double importe)
{
    TLetras letras;
    letras.Separador = QLatin1Char('.');
    letras.Centavos = QStringLiteral("CVOS.");
    letras.Numero = importe;
    return MayusculasAcentos(letras.Texto());
}
