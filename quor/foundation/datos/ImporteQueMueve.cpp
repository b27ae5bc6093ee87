#include "quor/foundation/datos/ImporteQueMueve.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

#include <cmath>

QString ImporteNoPositivo()
{
    return QStringLiteral("El importe debe ser mayor que cero.");
}

bool EsImporteQueMueve(double importe)
{
    // Rounded as kept only where rounding decides: a large amount is no question of cents.
    if (!std::isfinite(importe) || !(importe > 0))
        return false;
    return importe >= 1 || Dinero::ADiezmilesimos(importe) > 0;
}

void ExigirImporteQueMueve(double importe)
{
    if (!EsImporteQueMueve(importe))
        throw FallaDePlanilla{ImporteNoPositivo()};
}
