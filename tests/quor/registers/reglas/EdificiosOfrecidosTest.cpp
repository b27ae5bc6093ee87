/*
 * Checks the list of buildings a window offers and the codes kept beside it. EdificiosOfrecidos
 * returns the names and fills the shared ListaEdificios with the matching codes, so an index in
 * one is the same building in the other. OfrecerEdificios puts those rows into a combo box and,
 * when the table could not be read, fills it later and reports through a callback. ListaEdificios
 * is global, so it is checked after the call that refills it.
 */
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LecturaQueFalla.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a list offers: each item's text and data.
QStringList Items(const QComboBox &combo)
{
    // Joins both parts as text=data, such as "Torre Norte=7", so that one comparison catches a
    // name paired with the wrong code.
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
    return items;
}

} // namespace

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

    // The rows went in as 7, 0, 3, 2, 9 and come out by code as 2, 7, 9. Code 0 drops out, and so
    // does 3, whose name begins with @; an @ further inside a name, as in 9, hides nothing.
    EXPECT_EQ(EdificiosOfrecidos(edificios),
              (QStringList{QStringLiteral("Av. Sur 1200"), QStringLiteral("Torre Norte"), QStringLiteral("Pasaje @ Medio")}));
    EXPECT_EQ(ListaEdificios, (QStringList{QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(edificios.fieldByName(QStringLiteral("COD"))->asInteger(), 9);
}

TEST(EdificiosOfrecidos, NoBuildingsGiveAnEmptyList)
{
    CarpetaDePrueba carpeta;
    // A leftover entry shows that the call empties the shared list even when it has nothing to
    // add.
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
    // Stops the test unless exactly one message was told, since the next line reads the last one.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, QStringLiteral("No se pudo leer la lista de edificios: ")));
}

// Building lists not read while another session held the buildings' table are read again by
// themselves once it lets the table go: each list's items and the shared codes are in step, a
// choice made in the meantime ("Todos") stays, and a list with nothing chosen gets its first
// building, the window told so that it follows it.
TEST(EdificiosOfrecidos, LosQueNoSePudieronLeerSeLeenSolosAlLiberarseLaTabla)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 0);
    carpeta.agregarEdificio(2, QStringLiteral("Av. Sur 1200"), 0);
    db::Table &tabla = *carpeta.dm().Edificios;
    ui::ScriptedAnswers respuestas;
    QComboBox conTodos, sinTodos;
    conTodos.addItem(QStringLiteral("Todos"), -1);
    conTodos.show();
    sinTodos.show();
    QList<bool> cambiosConTodos, cambiosSinTodos;
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    otra.holdTable("edificio", 120);
    OfrecerEdificios(conTodos, tabla, [&](bool otro) { cambiosConTodos << otro; });
    OfrecerEdificios(sinTodos, tabla, [&](bool otro) { cambiosSinTodos << otro; });
    EXPECT_EQ(respuestas.messages().size(), 2) << "the reads that failed were not told";
    EXPECT_EQ(Items(conTodos), QStringList{QStringLiteral("Todos=-1")});
    EXPECT_EQ(sinTodos.count(), 0);
    EXPECT_TRUE(ListaEdificios.isEmpty());
    conTodos.setCurrentIndex(0);

    otra.letTableGo();
    // qWaitFor keeps the event loop running while it waits, and it waits for both callbacks
    // because either list may be refilled first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cambiosConTodos.isEmpty() && !cambiosSinTodos.isEmpty(); }, 30000))
        << "the buildings were not read again";
    const QStringList edificios{QStringLiteral("Av. Sur 1200=2"), QStringLiteral("Torre Norte=7")};
    EXPECT_EQ(Items(conTodos), QStringList{QStringLiteral("Todos=-1")} + edificios);
    EXPECT_EQ(Items(sinTodos), edificios);
    EXPECT_EQ(ListaEdificios, (QStringList{QStringLiteral("2"), QStringLiteral("7")}));
    EXPECT_EQ(conTodos.currentIndex(), 0);
    EXPECT_EQ(cambiosConTodos, QList<bool>{false});
    EXPECT_EQ(sinTodos.currentIndex(), 0);
    EXPECT_EQ(cambiosSinTodos, QList<bool>{true});
}
