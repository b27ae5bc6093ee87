#include "common/Dinero.h"

#include <cmath>
#include <stdexcept>

namespace Dinero {

namespace {

long double potenciaDeDiez(int decimales)
{
    long double p = 1.0L;
    for (int i = 0; i < decimales; ++i)
        p *= 10.0L;
    return p;
}

// Rounds a scaled amount to a whole number: half to even when it lies on a half (within the
// tolerance), to nearest otherwise.
long double redondearProducto(long double producto)
{
    const long double piso = std::floor(producto);
    const long double mitad = piso + 0.5L;
    const long double tolerancia = std::min(1e-9L * std::fabs(producto), 1e-3L);
    if (std::fabs(producto - mitad) <= tolerancia)
        return std::fmod(piso, 2.0L) == 0.0L ? piso : piso + 1.0L;
    return producto < mitad ? piso : piso + 1.0L;
}

} // namespace

double RedondearDecimales(double importe, int decimales)
{
    if (!std::isfinite(importe))
        return importe;
    const long double escala = potenciaDeDiez(decimales);
    const long double redondeado = redondearProducto(static_cast<long double>(importe) * escala);
    // Dividing in extended precision gives the double nearest the decimal result; + 0.0 turns
    // a rounded -0 into 0.
    return static_cast<double>(redondeado / escala) + 0.0;
}

double RedondearCentavos(double importe)
{
    return RedondearDecimales(importe, 2);
}

double RedondearDiezmilesimos(double importe)
{
    return RedondearDecimales(importe, 4);
}

qint64 ADiezmilesimos(double importe)
{
    const long double redondeado = redondearProducto(static_cast<long double>(importe) * 10000.0L);
    // 2^63 is exactly representable; anything at or past it (or NaN) has no 64-bit value.
    constexpr long double limite = 9223372036854775808.0L;
    if (!(std::fabs(redondeado) < limite))
        throw std::overflow_error("importe fuera de rango");
    return static_cast<qint64>(redondeado);
}

double DeDiezmilesimos(qint64 diezmilesimos)
{
    return static_cast<double>(static_cast<long double>(diezmilesimos) / 10000.0L);
}

double RedondearArriba(double importe)
{
    const double exacto = RedondearDiezmilesimos(importe);
    const double entero = std::trunc(exacto);
    if (entero == exacto)
        return entero + 0.0;
    return exacto > 0 ? entero + 1.0 : entero - 1.0;
}

} // namespace Dinero
