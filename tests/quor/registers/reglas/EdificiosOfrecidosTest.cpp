#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LecturaQueFalla.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <gtest/gtest.h>

TEST(EdificiosOfrecidos, LeaveOutCodeZeroAndHiddenNamesAndKeepTheTablesPosition)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 0);
    carpeta.agregarEdificio(0, QStringLiteral("Cuentas generales"), 0);
    carpeta.agregarEdificio(3, QStringLiteral("@Vendido"), 0);
    carpeta.agregarEdificio(2, QStringLiteral("Av. Sur 1200"), 0);
    carpeta.agregarEdificio(9, QStringLiteral("Pasaje @ Medio"), 0);
    db::Table &edificios = *carpeta.dm().Edificios;
    ASSERT_TRUE(edificios.findKey({9}));

    EXPECT_EQ(EdificiosOfrecidos(edificios),
              (QStringList{QStringLiteral("Av. Sur 1200"), QStringLiteral("Torre Norte"), QStringLiteral("Pasaje @ Medio")}));
    EXPECT_EQ(ListaEdificios, (QStringList{QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(edificios.fieldByName(QStringLiteral("COD"))->asInteger(), 9);
}

TEST(EdificiosOfrecidos, NoBuildingsGiveAnEmptyList)
{
    CarpetaDePrueba carpeta;
    ListaEdificios = {QStringLiteral("stale")};
    EXPECT_TRUE(EdificiosOfrecidos(*carpeta.dm().Edificios).isEmpty());
    EXPECT_TRUE(ListaEdificios.isEmpty());
}

TEST(EdificiosOfrecidos, ATableThatCannotBeReadIsToldNotOfferedAsNoBuildings)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    ui::ScriptedAnswers respuestas;
    {
        const TablaQueNoSeLee fuera(carpeta.dm().Edificios, QStringLiteral("Edificio"));
        EXPECT_TRUE(EdificiosOfrecidos(*carpeta.dm().Edificios).isEmpty());
    }
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, QStringLiteral("No se pudo leer la lista de edificios: ")));
}
