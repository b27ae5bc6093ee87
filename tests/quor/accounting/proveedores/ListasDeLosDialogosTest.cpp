#include "quor/accounting/proveedores/DialogoDeCuenta.h"

#include "common/LecturaFallida.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// A dialog's list not read while another session held its table is read again by itself once the
// table is let go, and the dialog is told of the item then chosen; a list filled anew meanwhile
// from another table keeps what it was filled with last.
TEST(ListasDeLosDialogos, LoQueNoSePudoLeerSeLeeSoloYUnLlenadoNuevoNoSePisa)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &rubros = *carpeta.dm().Rubros;
    for (const auto &[codigo, descripcion] : {std::pair{10, "MANTENIMIENTO"}, std::pair{20, "OTROS EGRESOS"}}) {
        ASSERT_TRUE(rubros.append());
        rubros.fieldByName(QStringLiteral("CODIGO"))->setValue(codigo);
        rubros.fieldByName(QStringLiteral("DESCRIPCION"))->setValue(QString::fromLatin1(descripcion));
        ASSERT_TRUE(rubros.post()) << rubros.lastError().message.toStdString();
    }
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    const int cuantos = otra.value("SELECT count(*) FROM rubros").toInt();
    ui::ScriptedAnswers respuestas;
    QComboBox deRubros, otraVezLlenada;
    QSignalSpy eleccion(&deRubros, &QComboBox::currentIndexChanged);
    otra.holdTable("rubros", 120);
    for (QComboBox *lista : {&otraVezLlenada, &deRubros})
        LlenarLista(lista, rubros, QString(), QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), LaListaDeRubros());
    EXPECT_EQ(respuestas.messages().size(), 2) << "the reads that failed were not told";
    EXPECT_EQ(deRubros.count(), 0);
    LlenarLista(&otraVezLlenada, *carpeta.dm().Edificios, QString(), QStringLiteral("NOMBRE"), QStringLiteral("COD"),
                LaListaDeEdificios());
    ASSERT_EQ(otraVezLlenada.count(), 1);

    otra.letTableGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return deRubros.count() == cuantos; }, 30000)) << deRubros.count() << " rubros";
    EXPECT_EQ(deRubros.currentIndex(), 0);
    EXPECT_EQ(eleccion.size(), 1);
    EXPECT_EQ(otraVezLlenada.count(), 1);
    EXPECT_EQ(otraVezLlenada.itemData(0).toInt(), 5);
}
