#include "quor/accounting/plan/CodigoDeRubroNuevo.h"

#include <optional>

int CodigoDeRubroNuevo(const QList<int> &codigos, int actual)
{
    std::optional<int> siguiente;
    for (const int c : codigos)
        if (c > actual && (!siguiente || c < *siguiente))
            siguiente = c;
    // Integer division truncates, as the gap is never negative here.
    int codigo = siguiente ? actual + (*siguiente - actual) / 2 : actual + 5;
    while (codigos.contains(codigo))
        ++codigo;
    return codigo;
}
