#include "common/Numeracion.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(Numeracion, ElAlcanceNombraLosCamposDeLaFila)
{
    EXPECT_EQ(FiltroDeAlcance({"PROPIETARI", "CUENTA"}, {7001.0, 0}), QStringLiteral("PROPIETARI = 7001 and CUENTA = 0"));
    EXPECT_EQ(FiltroDeAlcance({"PROPIETARI", "CUENTA"}, {7001.0, QVariant()}), QString());
}

// Two programs on one data folder, each with its own connection, add entries to one current
// account (a table with no key on the number). The second program tries to post while the first
// is writing its row, after the first read its number: it must wait for the write lock, and then
// get the next number, never the same one.
TEST(Numeracion, DosProgramasEnLaMismaCarpetaNuncaTomanElMismoNumero)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &primero = *carpeta.dm().CtaCte;

    // The other program reaches the same file by another path, so it gets a connection of its own.
    QTemporaryDir otraCarpeta;
    const QString camino = QDir(otraCarpeta.path()).filePath(QStringLiteral("Datos"));
    ASSERT_TRUE(QFile::link(carpeta.carpetaDatos(), camino));
    const std::shared_ptr<db::Database> otra = db::Database::open(camino);
    ASSERT_TRUE(otra);
    ASSERT_NE(otra, carpeta.dm().Database1);
    otra->setBusyTimeout(50);
    db::Table segundo;
    segundo.setDatabase(otra);
    segundo.setTableName(QStringLiteral("CtaCte.DB"));
    ASSERT_TRUE(segundo.open());
    const QStringList alcance{QStringLiteral("PROPIETARI"), QStringLiteral("CUENTA")};
    Numeracion(QStringLiteral("NROOP"), [&](db::Table &t) {
        return FiltroDeAlcance(alcance, {t.fieldByName(alcance[0])->value(), t.fieldByName(alcance[1])->value()});
    }).instalar(segundo);

    auto nuevaEntrada = [](db::Table &t) {
        ASSERT_TRUE(t.append());
        ASSERT_TRUE(t.fieldByName(QStringLiteral("PROPIETARI"))->setValue(5001));
        ASSERT_TRUE(t.fieldByName(QStringLiteral("CUENTA"))->setValue(0));
    };
    nuevaEntrada(primero);
    nuevaEntrada(segundo);
    const db::Table::Handler regla = primero.events.onWrite;
    db::Error mientrasTanto;
    primero.events.onWrite = [&](db::Table &t) {
        regla(t);
        EXPECT_FALSE(segundo.post());
        mientrasTanto = segundo.lastError();
    };
    ASSERT_TRUE(primero.post()) << primero.lastError().message.toStdString();
    primero.events.onWrite = regla;
    // On a server the lock is asked with the rule's first read, so its refusal comes through the
    // rule; the message is the same.
    EXPECT_EQ(mientrasTanto.message, QStringLiteral("Los datos están bloqueados por otro usuario. Intente nuevamente."));
    EXPECT_EQ(segundo.state(), db::Table::State::Insert);
    ASSERT_TRUE(segundo.post()) << segundo.lastError().message.toStdString();

    const qint64 numero = primero.fieldByName(QStringLiteral("NROOP"))->asInteger();
    EXPECT_EQ(segundo.fieldByName(QStringLiteral("NROOP"))->asInteger(), numero + 1);

    // And the other way round: the number the first program was given before the second one
    // wrote is taken again as its row is written.
    nuevaEntrada(primero);
    nuevaEntrada(segundo);
    ASSERT_TRUE(segundo.post());
    ASSERT_TRUE(primero.post());
    EXPECT_EQ(segundo.fieldByName(QStringLiteral("NROOP"))->asInteger(), numero + 2);
    EXPECT_EQ(primero.fieldByName(QStringLiteral("NROOP"))->asInteger(), numero + 3);
    segundo.close();
}

// A new row shows the number its rule gave it. When another row takes that number before the row
// is written, the row is written with the next one and the user is told, once it stands; a number
// still free is written as shown, and nothing is told.
TEST(Numeracion, UnNumeroTomadoMientrasTantoSeDiceAlGuardarse)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &nuevos = *carpeta.dm().Proveedores;
    db::Table otros;
    otros.setDatabase(carpeta.dm().Database1);
    otros.setTableName(QStringLiteral("Proveedo.DB"));
    ASSERT_TRUE(otros.open());
    Numeracion(QStringLiteral("COD"), {}, [](db::Table &) { return 100.0; }).instalar(otros);
    const auto agregar = [](db::Table &t, const char *nombre) {
        ASSERT_TRUE(t.append());
        ASSERT_TRUE(t.fieldByName(QStringLiteral("NOMBRE"))->setValue(QString::fromUtf8(nombre)));
    };
    const ui::ScriptedAnswers respuestas;

    agregar(nuevos, "Gasista Pérez");
    const qint64 libre = nuevos.fieldByName(QStringLiteral("COD"))->asInteger();
    ASSERT_TRUE(nuevos.post()) << nuevos.lastError().message.toStdString();
    EXPECT_EQ(nuevos.fieldByName(QStringLiteral("COD"))->asInteger(), libre);

    agregar(nuevos, "Ascensores Sur");
    const qint64 mostrado = nuevos.fieldByName(QStringLiteral("COD"))->asInteger();
    agregar(otros, "Vidrios Norte");
    ASSERT_TRUE(otros.post()) << otros.lastError().message.toStdString();
    ASSERT_EQ(otros.fieldByName(QStringLiteral("COD"))->asInteger(), mostrado);
    ASSERT_TRUE(nuevos.post()) << nuevos.lastError().message.toStdString();
    EXPECT_EQ(nuevos.fieldByName(QStringLiteral("COD"))->asInteger(), mostrado + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 10000));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("El número %1 fue tomado mientras tanto por otro registro; este lleva ahora "
                                                     "el número %2.")
                                          .arg(mostrado)
                                          .arg(mostrado + 1));
    otros.close();
}
