/*
 * Converts the text of roster cells into numbers. Importe reports a text that is no amount as
 * ErrorRegistros, while ImporteNormalizado reports it as nothing, which the callers here turn into
 * 0.
 */
#include "quor/registers/coeficientes/ValoresImportados.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"

namespace {

double Importe(const QString &celda)
{
    try {
        return TextoAImporte(celda);
    } catch (const ErrorConversion &error) {
        throw ErrorRegistros(error.mensaje());
    }
}

// A decimal comma or point as the cell has it, to four decimals; nothing when it is no amount.
std::optional<double> ImporteNormalizado(const QString &celda)
{
    try {
        return Dinero::RedondearDiezmilesimos(TextoAImporte(NormalizarDecimal(celda)));
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<double> CoeficienteImportado(const QString &celda, bool fijo)
{
    // An empty cell gives no value, which the caller can tell from a 0.
    if (celda.isEmpty())
        return std::nullopt;
    // In a fixed column "abc" gives 0; in a proration column it throws.
    if (fijo)
        return ImporteNormalizado(celda).value_or(0);
    return Importe(celda);
}

double SuperficieImportada(const QString &celda)
{
    return Importe(celda);
}

double DeudaImportada(const QString &celda)
{
    return ImporteNormalizado(celda).value_or(0);
}
