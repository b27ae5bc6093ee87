#include "quor/accounting/cartera/TFormCheques.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/cartera/TFormCobrarCheques.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/quor/accounting/cartera/DialogoModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The deposit is tested here, where the tests also run on the server: a cheque of building 5 in
// the cheque window, whose deposit dialog a person opens.
class DepositoDeChequeSinServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestEngine::onServer())
            GTEST_SKIP() << "only a server can be away";
        c.cheque(5, 1000, 1000, 0, 0);
        ventana.show();
        ASSERT_EQ(ventana.DBGrid2->rowCountShown(), 1);
    }
    // Opens the deposit dialog, where `persona` acts; the dialog is cancelled afterwards.
    void depositar(const std::function<void(TFormCobrarCheques &)> &persona)
    {
        ConDialogo([&] { QTest::mouseClick(ventana.BtnCobrarCheque, Qt::LeftButton); }, [&] {
            persona(*FormCobrarCheques);
            QTest::mouseClick(FormCobrarCheques->BtnCancelar, Qt::LeftButton);
        });
    }

    CajaDePrueba c;
    TFormCheques ventana;
};

} // namespace

// The cheque deposit reads the period of the cheque's building as the deferred cheques do. With
// the server away, it says that it could not read its list of rubros nor the building and that no
// data changed, never that the building is gone, and nothing can be deposited. Both are told in
// the one box of what the dialog could not read as it opened.
TEST_F(DepositoDeChequeSinServidor, NoDaPorInexistenteAlEdificioDelCheque)
{
    bool sePodiaAceptar = true;
    ui::ScriptedAnswers respuestas;
    {
        const LecturaQueFalla falla(c.carpeta.carpetaDatos());
        depositar([&](TFormCobrarCheques &dialogo) { sePodiaAceptar = dialogo.BtnAceptar->isEnabled(); });
    }
    EXPECT_FALSE(sePodiaAceptar);
    ASSERT_EQ(respuestas.messages().size(), 1);
    // The list of rubros is read through a cursor of its own, then the building: one box names
    // both, with one reason or with each its own, as the server was found gone by each read.
    const QString texto = respuestas.messages().first().text;
    EXPECT_TRUE(DiceQueNoSePudoLeer(texto, QStringLiteral("No se pud")));
    for (const char *leido : {"la lista de rubros", "el edificio 5"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(leido))) << texto.toStdString();
}

// An account code typed while the server is away could not be read: it is told as such, and the
// red "Error", which says there is no such account, stays hidden; nothing can be deposited.
TEST_F(DepositoDeChequeSinServidor, UnaCuentaQueNoSePudoLeerNoSeMarcaComoInexistente)
{
    bool marcadaInexistente = true, sePodiaAceptar = true;
    ui::ScriptedAnswers respuestas;
    depositar([&](TFormCobrarCheques &dialogo) {
        EXPECT_EQ(dialogo.EditCod->text(), QStringLiteral("B1"));
        const LecturaQueFalla falla(c.carpeta.carpetaDatos());
        dialogo.EditCod->selectAll();
        QTest::keyClicks(dialogo.EditCod, QStringLiteral("B1"));
        marcadaInexistente = dialogo.LabelError->isVisible();
        sePodiaAceptar = dialogo.BtnAceptar->isEnabled();
    });
    EXPECT_FALSE(marcadaInexistente);
    EXPECT_FALSE(sePodiaAceptar);
    // Told once for the code typed, not again at every key.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, QStringLiteral("No se pudo leer la cuenta B")));
}
