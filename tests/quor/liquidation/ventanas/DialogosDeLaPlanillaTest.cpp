#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

bool activa(QWidget *ventana)
{
    return EsperarVentanaActiva(ventana);
}

// What the person does in the dialog of type T, once it is in front.
template <typename T> void enElDialogo(std::function<void(T &)> accion)
{
    AlAbrirse<T>([accion = std::move(accion)](T &dialogo) {
        EXPECT_TRUE(activa(&dialogo));
        accion(dialogo);
    });
}

QString nombreDeLaActiva()
{
    QWidget *activa = QApplication::activeWindow();
    return activa ? QString::fromLatin1(activa->metaObject()->className()) : q("ninguna");
}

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
        EXPECT_TRUE(activa(&principal_));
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

// A dialog opened from the sheet window gives the sheet window back, active, however it was left;
// the main window, the dialogs' parent, stays behind. The first one opens with the sheet window,
// as the main window's command for a new sheet does, before the platform has told the program
// that the sheet window is the active one.
TEST_F(DialogosDeLaPlanilla, CadaDialogoDevuelveLaPlanillaAlFrente)
{
    TFormPlanilla &planilla = *FormPlanilla;
    ui::ScriptedAnswers si({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes});
    const auto clic = [](QToolButton *boton) {
        return [boton] {
            ASSERT_TRUE(boton->isEnabled());
            QTest::mouseClick(boton, Qt::LeftButton);
        };
    };
    const struct {
        const char *caso;
        std::function<void()> antes;
        std::function<void()> abrir;
    } casos[] = {
        {"Nueva con la planilla recién abierta, cancelada",
         [] { enElDialogo<TFormNuevaExpensa>([](TFormNuevaExpensa &d) { QTest::mouseClick(d.BtnCancelar, Qt::LeftButton); }); },
         [&planilla] {
             planilla.show();
             planilla.ButtonNuevaClick();
         }},
        {"Liquidar y aceptar",
         [] { enElDialogo<TFormLiquidaciones>([](TFormLiquidaciones &d) { QTest::mouseClick(d.BtnAceptar, Qt::LeftButton); }); },
         clic(planilla.ButtonLiquidar)},
        {"Prorrateo, Cerrar",
         [&planilla] {
             planilla.PageControl2->setCurrentWidget(planilla.TabSheetAnteriores);
             enElDialogo<TFormLiquidaciones>([](TFormLiquidaciones &d) {
                 EXPECT_TRUE(d.BitBtn3->isVisible());
                 QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
             });
         },
         clic(planilla.ButtonProrrateo)},
        {"Nueva, aceptada",
         [&planilla] {
             planilla.PageControl2->setCurrentWidget(planilla.TabSheetActuales);
             enElDialogo<TFormNuevaExpensa>([](TFormNuevaExpensa &d) { QTest::mouseClick(d.BtnAceptar, Qt::LeftButton); });
         },
         clic(planilla.ButtonNueva)},
    };
    for (const auto &caso : casos) {
        caso.antes();
        caso.abrir();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << caso.caso;
        EXPECT_TRUE(activa(&planilla)) << caso.caso << ": activa " << nombreDeLaActiva().toStdString();
        // Nothing the platform delivers later hands the activation on to the main window.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow(), &planilla) << caso.caso << ": activa " << nombreDeLaActiva().toStdString();
    }
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT LIQUIDADA FROM CtaEdificio WHERE PLANILLA = 1")), 1);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio")), 2);
}
