#include "quor/foundation/datos/Redondeo.h"

#include "common/Dinero.h"

#include <cmath>

namespace {

// `valor` (already judged on four decimals) moved to a whole `paso` by the mode; a mode the
// building cannot have leaves `original`.
double Redondear(double cociente, int tipo, double paso, double original)
{
    const double entero = std::trunc(cociente);
    const double fraccion = cociente - entero;
    if (fraccion == 0)
        return cociente * paso;
    switch (tipo) {
    case 0: return (entero + 1) * paso;
    case 1: return entero * paso;
    case 2: return (fraccion >= 0.5 ? entero + 1 : entero) * paso;
    default: return original;
    }
}

} // namespace

double RedondearImporte(double importe, const ReglaDeRedondeo &regla)
{
    if (importe == 0)
        return 0;
    // Judged on four decimals, so that arithmetic noise (10.000000000001) is no fraction.
    const double a = Dinero::RedondearDiezmilesimos(std::fabs(importe));
    double resultado = a;
    if (regla.minimo == 0)
        resultado = Redondear(a, regla.tipo, 1, a);
    else if (regla.minimo == 1)
        resultado = Redondear(Dinero::RedondearDiezmilesimos(a / 10), regla.tipo, 10, a);
    return importe < 0 ? -resultado : resultado;
}

double RedondearExpensa(int unidad, double importe, const ReglaDeRedondeo &regla)
{
    if (importe == 0)
        return 0;
    if (!regla.redondear)
        return importe;
    double resultado = RedondearImporte(std::fabs(importe), regla);
    if (regla.columnaDep)
        resultado = Dinero::RedondearCentavos(resultado + unidad / 100.0);
    return importe < 0 ? -resultado : resultado;
}
