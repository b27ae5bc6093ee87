/*
 * Clicks the sheet window's slip buttons against a small seeded building and checks the preview
 * that opens: its title, its page count, or that none came up. The fixture writes the bank, sheet
 * and owner rows before it makes the window, and vista() then finds the preview among the
 * application's top-level widgets. The owner selection runs in a modal dialog, so its answers are
 * queued on a timer before the click that opens it.
 */
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/slips/disenos/InstalarDisenosDeBoletas.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5 prints Rapipago slips (agreement 123); its sheet 1 is liquidated for its three owners.
class BoletasDeLaPlanilla : public PlanillaDePrueba
{
protected:
    BoletasDeLaPlanilla()
    {
        InstalarDisenosDeBoletas();
        InstalarPlantillasDeBoletas();
        Agregar(dm.Bancos, {{q("CODIGO"), 1}, {q("EDIFICIO"), 5}, {q("NUMERO"), q("303")}, {q("CONVENIO"), 123}});
        // The edit starts only if the building was found, because && stops at a failed findKey.
        EXPECT_TRUE(dm.Edificios->findKey({5}) && dm.Edificios->edit());
        dm.Edificios->fieldByName(q("BANCO"))->setValue(1);
        EXPECT_TRUE(dm.Edificios->post());
        hoja(1, 0, {{q("VENCE"), QDate(2026, 3, 10)}, {q("VENCE2"), QDate(2026, 3, 20)}, {q("DESCRIPCIO"), q("Marzo 2026")}});
        // Owners 5001 to 5003 get totals of 100, 200 and 300.
        for (int unidad = 1; unidad <= 3; ++unidad)
            Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0},
                                     {q("PROPIETARI"), 5000 + unidad}, {q("VENCE"), QDate(2026, 3, 10)},
                                     {q("TOTAL_EXPE"), 100.0 * unidad}, {q("SUBTOTAL"), 100.0 * unidad}});
        planilla_ = std::make_unique<TFormPlanilla>();
        FormPlanilla = planilla_.get();
        planilla_->show();
    }
    ~BoletasDeLaPlanilla() override
    {
        // Previews outlive the click that opened them, so they are removed here, or vista() could
        // find one left by an earlier test. topLevelWidgets() returns its list by value, so
        // deleting inside the loop does not disturb it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<report::PreviewWindow *>(w))
                delete w;
        planilla_->close();
        // Cleared before planilla_ is destroyed, which happens after this body, so the global does
        // not dangle.
        FormPlanilla = nullptr;
    }

    // The preview the last click opened; nullptr when none is up.
    report::PreviewWindow *vista() const
    {
        // A closed preview may still be in the list, so only a visible one counts.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<report::PreviewWindow *>(w); v && v->isVisible())
                return v;
        return nullptr;
    }

    std::unique_ptr<TFormPlanilla> planilla_;
};

TEST_F(BoletasDeLaPlanilla, TheButtonPreviewsTheRangeOfSlips)
{
    TFormPlanilla &v = *planilla_;
    EXPECT_EQ(v.Edit1->text(), q("5000"));
    EXPECT_EQ(v.Edit2->text(), q("5200"));
    EXPECT_EQ(v.LabelSelecciondeBoletas->text(), q("Todas"));
    ASSERT_TRUE(v.ButtonBoletas->isEnabled());
    // The untouched range 5000 to 5200 takes in all three owners; ending it at 5002 leaves 5001
    // and 5002, one page for each.
    v.Edit2->setText(q("5002"));
    QTest::mouseClick(v.ButtonBoletas, Qt::LeftButton);
    report::PreviewWindow *preview = vista();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), q("BOLETAS Consorcio de prueba"));
    EXPECT_EQ(preview->pageCount(), 2);
}

TEST_F(BoletasDeLaPlanilla, ARangeThatIsNoNumberIsRefused)
{
    TFormPlanilla &v = *planilla_;
    // The text begins with a valid number, so a check of its start alone would let it pass.
    v.Edit1->setText(q("5001 or 1=1"));
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ButtonBoletas, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Error en la selección de propietarios."));
    EXPECT_EQ(vista(), nullptr);
    EXPECT_EQ(v.focusWidget(), v.Edit1);
}

// Unticking one owner in the selection keeps the other two, prints only them and marks the
// owners' ETIQUETA as ticked.
TEST_F(BoletasDeLaPlanilla, SelectingTheSlips)
{
    TFormPlanilla &v = *planilla_;
    // The click on SpeedButton1 does not return until the dialog closes, so this runs inside the
    // dialog's event loop and must be queued first. It has to end with BtnAceptar, or the click
    // would go on waiting.
    QTimer::singleShot(0, [] {
        auto *lista = qobject_cast<TFormPropEtiquetasList *>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->ListView1->topLevelItemCount(), 3);
        lista->CBSeleccionarTodos->click();
        // Row 1 is 5002, the middle owner.
        lista->ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QTest::mouseClick(lista->BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(v.LabelSelecciondeBoletas->text(), q("2 boletas elegidas"));
    // The range spans the first and last chosen owners and so still covers 5002; the two pages
    // below show that the ticks decide, not the range alone.
    EXPECT_EQ(v.Edit1->text(), q("5001"));
    EXPECT_EQ(v.Edit2->text(), q("5003"));
    for (const auto &[cod, marcado] : {std::pair{5001, true}, {5002, false}, {5003, true}}) {
        ASSERT_TRUE(dm.Propietarios->findKey({cod}));
        EXPECT_EQ(dm.Propietarios->fieldByName(q("ETIQUETA"))->asBoolean(), marcado) << cod;
    }
    QTest::mouseClick(v.ButtonBoletas, Qt::LeftButton);
    ASSERT_NE(vista(), nullptr);
    EXPECT_EQ(vista()->pageCount(), 2);
}

// The owners chosen for the slips belong to their building: on another building the selection
// starts again from all its owners, and its slips print.
TEST_F(BoletasDeLaPlanilla, TheSlipSelectionStaysWithItsBuilding)
{
    carpeta.agregarEdificio(6, q("Otro consorcio"), 2);
    EXPECT_TRUE(dm.Database1->execute(q("UPDATE Edificio SET BANCO = 1 WHERE COD = 6")));
    Agregar(dm.CtaEdificio, {{q("EDIFICIO"), 6}, {q("PLANILLA"), 1}, {q("CUENTA"), 0}, {q("VENCE"), QDate(2026, 3, 10)},
                             {q("VENCE2"), QDate(2026, 3, 20)}, {q("DESCRIPCIO"), q("Marzo 2026")}});
    for (int unidad = 1; unidad <= 2; ++unidad)
        Agregar(dm.Liquidacion, {{q("EDIFICIO"), 6}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 6000 + unidad},
                                 {q("VENCE"), QDate(2026, 3, 10)}, {q("TOTAL_EXPE"), 100.0}, {q("SUBTOTAL"), 100.0}});
    TFormPlanilla &v = *planilla_;
    // The fixture already showed the window, so it is reopened to take up building 6.
    v.close();
    v.show();
    QTimer::singleShot(0, [] {
        auto *lista = qobject_cast<TFormPropEtiquetasList *>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        lista->CBSeleccionarTodos->click();
        // Leaves a single owner ticked, which also brings out the singular form of the label.
        for (int i = 0; i < lista->ListView1->topLevelItemCount(); ++i)
            lista->ListView1->topLevelItem(i)->setCheckState(0, i == 1 ? Qt::Checked : Qt::Unchecked);
        QTest::mouseClick(lista->BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(v.LabelSelecciondeBoletas->text(), q("1 boleta elegida"));

    const int otro = v.CBEdificio->findText(q("Otro consorcio"));
    ASSERT_GE(otro, 0);
    v.CBEdificio->setCurrentIndex(otro);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is sent by hand.
    emit v.CBEdificio->activated(otro);
    EXPECT_EQ(v.LabelSelecciondeBoletas->text(), q("Todas"));
    EXPECT_EQ(v.Edit1->text(), q("6000"));
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ButtonBoletas, Qt::LeftButton);
    // last() is evaluated only if the check fails, so it is not called on an empty list.
    EXPECT_TRUE(respuestas.messages().isEmpty()) << respuestas.last().text.toStdString();
    ASSERT_NE(vista(), nullptr);
    // One page each for owners 6001 and 6002.
    EXPECT_EQ(vista()->pageCount(), 2);
}

// A collection account that names a template prints the slips through it.
TEST_F(BoletasDeLaPlanilla, TheAccountsTemplatePrintsTheSlips)
{
    const QString archivo = DirAplicacion + q("Boletas.QR2");
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The band starts a new page for each Liquidacion row, so the untouched range gives three
    // pages.
    f.write("QR2 1\nunit mm\ntable Liquidacion\n  file = \"Liquidacion.DB\"\ntable Saldos\n  file = \"Saldos.DB\"\n"
            "table CtaEdificio\n  file = \"CtaEdificio.DB\"\nband Detail Boleta\n  dataSet = \"Liquidacion\"\n  newPage = true\n"
            "  element Label LabelTotal1\n");
    // Closing flushes the text to disk before the window has to read it.
    f.close();
    ASSERT_TRUE(dm.Bancos->findKey({1}) && dm.Bancos->edit());
    dm.Bancos->fieldByName(q("ARCHIVO"))->setValue(archivo);
    ASSERT_TRUE(dm.Bancos->post());
    QTest::mouseClick(planilla_->ButtonBoletas, Qt::LeftButton);
    report::PreviewWindow *preview = vista();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), q("BOLETAS Consorcio de prueba"));
    EXPECT_EQ(preview->pageCount(), 3);
}

} // namespace
