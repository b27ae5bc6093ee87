// Every box of the voucher window stands over the window it speaks for, whenever it comes: the
// outcome of a voucher told once the server answers, after the box that said it was not known has
// gone and no window is active; what could not be read as the window opened; a refusal of the
// modal "Rubros" opened from it while the platform still holds the window under it active.
#include "platform/db/storage/Database.h"
#include "quor/accounting/plan/TFormRubroSelect.h"
#include "tests/LecturaQueFalla.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/liquidation/novedades/VentanaDeComprobantes.h"
#include "tests/support/CajasSobreSuVentana.h"

#include <QPushButton>
#include <QTest>

#include <iterator>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using CajasDeComprobantes = VentanaDeComprobantes;

// Each box seen stood over `ventana`, bound to it by the platform, and took the keys.
void SobreLaVentana(const QList<CajaVista> &vistas, QWidget *ventana)
{
    for (const CajaVista &vista : vistas) {
        SCOPED_TRACE(vista.texto.toStdString());
        EXPECT_EQ(vista.sobre, ventana) << "over " << (vista.sobre ? vista.sobre->metaObject()->className() : "no window");
        EXPECT_EQ(vista.atadaA, ventana->windowHandle());
        EXPECT_TRUE(vista.activa);
    }
}

} // namespace

TEST_F(CajasDeComprobantes, ElDesenlaceQueLlegaDespuesQuedaSobreLaVentana)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    const char *numeros[] = {"1234", "1235"};
    for (std::size_t i = 0; i < std::size(LostCommitOutcomes); ++i) {
        const LostCommitOutcome &caso = LostCommitOutcomes[i];
        SCOPED_TRACE(caso.name);
        // The user is back on the window, as the window manager gives it back after a box.
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
        completar(q("Proveedor de prueba"), q(numeros[i]), 1234.56);
        CajasSobreSuVentana cajas;
        {
            LostCommitAnswer cortada(*dm.Database1, servidor, caso.lostAt);
            ventana->BtnAceptar->click();
            ASSERT_EQ(cajas.vistas.size(), 1);
            EXPECT_TRUE(cajas.vistas.first().texto.startsWith(q("No se sabe todavía si se guardó el comprobante.")));
            cortada.serverBack();
            ASSERT_TRUE(QTest::qWaitFor([&] { return cajas.vistas.size() == 2; }, 60000));
        }
        EXPECT_TRUE(cajas.vistas.last().texto.startsWith(q(caso.stored ? "El comprobante anterior sí quedó guardado"
                                                                        : "El comprobante anterior no quedó guardado")))
            << cajas.vistas.last().texto.toStdString();
        SobreLaVentana(cajas.vistas, ventana);
    }
}

TEST_F(CajasDeComprobantes, LoQueNoSePudoLeerAlAbrirseQuedaSobreLaVentana)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    ventana->hide();
    dm.Database1->setBusyTimeout(1000);
    CajasSobreSuVentana cajas;
    {
        const LecturaQueFalla retenida(carpeta.carpetaDatos(), "proveedo");
        ventana->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cajas.vistas.isEmpty(); }, 60000));
    }
    EXPECT_TRUE(cajas.vistas.first().texto.startsWith(q("No se pudo leer"))) << cajas.vistas.first().texto.toStdString();
    SobreLaVentana(cajas.vistas, ventana);
}

// The window manager may leave the window a modal one was opened from active: the refusal of
// "Agregar" after the last code a rubro can take still comes over "Rubros".
TEST_F(CajasDeComprobantes, ElRechazoDeRubrosQuedaSobreRubros)
{
    ASSERT_TRUE(dm.Rubros->append() && dm.Rubros->fieldByName(q("CODIGO"))->setValue(32767)
                && dm.Rubros->fieldByName(q("DESCRIPCION"))->setValue(q("ULTIMO")) && dm.Rubros->post());
    ventana->BtnAgregar->click();
    CajasSobreSuVentana cajas;
    QPointer<TFormRubroSelect> rubros;
    AlAbrirse([this, &rubros] {
        rubros = FormRubroSelect;
        ASSERT_TRUE(QTest::qWaitFor([&] { return rubros->isActiveWindow(); }, 60000));
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ventana->isActiveWindow(); }, 60000));
        ASSERT_TRUE(dm.Rubros->findKey({32767}));
        rubros->BtnAgregar->click();
        if (rubros->isVisible())
            rubros->reject();
    });
    ventana->BtnNuevoRubro->click();
    ASSERT_EQ(cajas.vistas.size(), 1);
    EXPECT_TRUE(cajas.vistas.first().texto.startsWith(q("No queda un código libre para un rubro nuevo después del 32767")))
        << cajas.vistas.first().texto.toStdString();
    SobreLaVentana(cajas.vistas, rubros);
}
