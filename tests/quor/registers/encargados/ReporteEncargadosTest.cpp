#include "quor/registers/encargados/ReporteEncargados.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

namespace {

QStringList Textos(const std::vector<report::Page> &paginas)
{
    QStringList textos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items)
                textos << item.element.text;
    return textos;
}

using ReporteEncargados = DatosDeSueldos;

} // namespace

TEST_F(ReporteEncargados, ElListadoLlevaElMembreteYLaTareaPorNombreOPorNumero)
{
    encargado(QStringLiteral("Pérez, Ana"), 7);
    const QStringList textos = Textos(PaginasEncargados(dm));
    EXPECT_TRUE(textos.contains(QStringLiteral("Administración Pérez")));
    EXPECT_TRUE(textos.contains(QStringLiteral("LISTADO DE ENCARGADOS")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Encargado permanente con vivienda")));
    EXPECT_TRUE(textos.contains(QStringLiteral("7")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Cantidad: 2")));
}
