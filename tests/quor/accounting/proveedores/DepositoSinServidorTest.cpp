#include "quor/accounting/cartera/TFormCheques.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/cartera/TFormCobrarCheques.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/quor/accounting/cartera/DialogoModal.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The cheque deposit reads the period of the cheque's building as the deferred cheques do; it is
// tested here, where the tests also run on the server. With the server away, it says that it could
// not read the building and that no data changed, never that the building is gone, and nothing can
// be deposited.
TEST(DepositoDeChequeSinServidor, NoDaPorInexistenteAlEdificioDelCheque)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    CajaDePrueba c;
    c.cheque(5, 1000, 1000, 0, 0);
    TFormCheques ventana;
    ventana.show();
    ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 1);
    ServerSide servidor(TestEngine::addressOf(c.carpeta.carpetaDatos()).database);
    servidor.allowConnections(false);
    servidor.endOtherSessions();
    ui::ScriptedAnswers respuestas;
    bool sePodiaAceptar = true;
    ConDialogo([&] { QTest::mouseClick(ventana.BtnCobrarCheque, Qt::LeftButton); }, [&] {
        sePodiaAceptar = FormCobrarCheques->BtnAceptar->isEnabled();
        QTest::mouseClick(FormCobrarCheques->BtnCancelar, Qt::LeftButton);
    });
    servidor.allowConnections(true);
    EXPECT_FALSE(sePodiaAceptar);
    ASSERT_EQ(respuestas.messages().size(), 1);
    const QString texto = respuestas.last().text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se pudo leer el edificio 5: "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8("\rNo se cambió ningún dato."))) << texto.toStdString();
}
