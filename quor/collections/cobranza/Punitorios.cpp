#include "quor/collections/cobranza/Punitorios.h"

#include "common/Dinero.h"

#include <algorithm>

int DiasDeAtraso(const QDate &vence, const QDate &calculo)
{
    if (!vence.isValid() || !calculo.isValid())
        return 0;
    return int(std::clamp<qint64>(vence.daysTo(calculo), 0, 9999));
}

std::optional<Punitorio> CalcularPunitorio(int tipo, int dias, double intxexp, int periodo, double tasaTipeada,
                                           double capital)
{
    double tasa = tasaTipeada;
    if (tipo == InteresProporcional) {
        if (periodo == 0)
            return std::nullopt;
        // The rate as the rule gives it: rounding it first would move the interest by cents.
        tasa = dias * intxexp / periodo;
    } else if (tipo != InteresFijo) {
        return std::nullopt;
    }
    return Punitorio{tasa, Dinero::RedondearCentavos(capital * tasa / 100)};
}
