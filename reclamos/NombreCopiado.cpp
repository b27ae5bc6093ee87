#include "reclamos/NombreCopiado.h"

#include "common/ValoresDeFiltro.h"

namespace {

// How many characters a claim kept of a copied name before it kept the whole name.
constexpr int LargoDeLasCopiasAnteriores = 30;

} // namespace

QString CondicionDeNombreCopiado(const QString &columna, const QString &nombre)
{
    const QString entero = QStringLiteral("(%1 = %2)").arg(columna, TextoDeFiltro(nombre));
    if (nombre.size() <= LargoDeLasCopiasAnteriores)
        return entero;
    return QStringLiteral("(%1 or (%2 = %3))")
        .arg(entero, columna, TextoDeFiltro(nombre.left(LargoDeLasCopiasAnteriores)));
}
