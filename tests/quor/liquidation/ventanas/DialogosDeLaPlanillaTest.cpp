#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/support/AlAbrirse.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The sheet window and its dialogs as the program makes them: children of the main window, the
// sheet window opened from it.
class DialogosDeLaPlanilla : public LiquidacionDePrueba
{
protected:
    DialogosDeLaPlanilla()
    {
        FormNuevaExpensa = new TFormNuevaExpensa(&principal_);
        FormLiquidaciones = new TFormLiquidaciones(&principal_);
        FormPlanilla = new TFormPlanilla(&principal_);
        propietario(5001, {{q("COEF1"), 1.0}});
        hoja(1, 0, {{q("NOMBRE"), q("Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}, {q("FECHA"), QDate(2026, 4, 1)}});
        linea(1, 1, 5, 1000);
        principal_.show();
        principal_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&principal_));
    }
    ~DialogosDeLaPlanilla() override
    {
        FormPlanilla->close();
        FormPlanilla = nullptr;
        FormLiquidaciones = nullptr;
        FormNuevaExpensa = nullptr;
    }

    QWidget principal_;
};

} // namespace

// A dialog opened from the sheet window gives the sheet window back, in front and active, however
// it was left; the main window, the dialogs' parent, stays behind.
TEST_F(DialogosDeLaPlanilla, CadaDialogoDevuelveLaPlanillaAlFrente)
{
    TFormPlanilla &planilla = *FormPlanilla;
    planilla.show();
    planilla.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&planilla));
    ui::ScriptedAnswers si({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes});
    const struct {
        const char *caso;
        QToolButton *boton;
        std::function<void()> antes;
    } casos[] = {
        {"Nueva, cancelada", planilla.ButtonNueva,
         [] { AlAbrirse<TFormNuevaExpensa>([](TFormNuevaExpensa &d) { QTest::mouseClick(d.BtnCancelar, Qt::LeftButton); }); }},
        {"Liquidar y aceptar", planilla.ButtonLiquidar,
         [] { AlAbrirse<TFormLiquidaciones>([](TFormLiquidaciones &d) { QTest::mouseClick(d.BtnAceptar, Qt::LeftButton); }); }},
        {"Prorrateo, Cerrar", planilla.ButtonProrrateo,
         [&planilla] {
             planilla.PageControl2->setCurrentWidget(planilla.TabSheetAnteriores);
             AlAbrirse<TFormLiquidaciones>([](TFormLiquidaciones &d) {
                 EXPECT_TRUE(d.BitBtn3->isVisible());
                 QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
             });
         }},
        {"Nueva, aceptada", planilla.ButtonNueva,
         [&planilla] {
             planilla.PageControl2->setCurrentWidget(planilla.TabSheetActuales);
             AlAbrirse<TFormNuevaExpensa>([](TFormNuevaExpensa &d) { QTest::mouseClick(d.BtnAceptar, Qt::LeftButton); });
         }},
    };
    for (const auto &caso : casos) {
        caso.antes();
        ASSERT_TRUE(caso.boton->isEnabled()) << caso.caso;
        QTest::mouseClick(caso.boton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << caso.caso;
        EXPECT_EQ(QApplication::activeWindow(), &planilla) << caso.caso;
    }
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT LIQUIDADA FROM CtaEdificio WHERE PLANILLA = 1")), 1);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio")), 2);
}
