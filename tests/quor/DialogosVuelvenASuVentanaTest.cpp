#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "quor/foundation/principal/Comandos.h"
#include "tests/quor/ProgramaDeMuestra.h"
#include "tests/support/AlAbrirse.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The sheet window, opened from the main window, is the active window again once a dialog it
// opened closes, however the dialog was left: a newcomer would otherwise take the main window
// brought to the front for the sheet window having closed.
TEST(DialogosVuelvenASuVentana, LaPlanillaVuelveAlFrenteTrasCadaDialogo)
{
    ProgramaDeMuestra programa;
    ASSERT_TRUE(programa.arrancado());
    ASSERT_TRUE(Comandos::instancia().ejecutar(QStringLiteral("TFormPlanilla")));
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormPlanilla));

    const struct {
        const char *caso;
        QToolButton *boton;
        std::function<void()> enElDialogo;
    } casos[] = {
        {"Nueva, aceptada", FormPlanilla->ButtonNueva,
         [] {
             AlAbrirse<TFormNuevaExpensa>([](TFormNuevaExpensa &d) {
                 d.EditDescrip->setText(QStringLiteral("Enero 2026"));
                 QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
             });
         }},
        {"Nueva, cancelada", FormPlanilla->ButtonNueva,
         [] { AlAbrirse<TFormNuevaExpensa>([](TFormNuevaExpensa &d) { QTest::mouseClick(d.BtnCancelar, Qt::LeftButton); }); }},
        {"Prorrateo, cerrado", FormPlanilla->ButtonProrrateo,
         [] { AlAbrirse<TFormLiquidaciones>([](TFormLiquidaciones &d) { d.reject(); }); }},
    };
    for (const auto &caso : casos) {
        caso.enElDialogo();
        caso.boton->setEnabled(true);
        QTest::mouseClick(caso.boton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), FormPlanilla) << caso.caso;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << caso.caso;
    }
    FormPlanilla->close();
}
