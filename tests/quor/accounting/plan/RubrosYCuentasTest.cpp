/*
 * Drives TFormCuentas by clicks and keystrokes and checks the outcome both on its widgets and in
 * the Rubros and Cuentas tables it edits. The fixture fills those tables first and then shows the
 * window, so a test starts from two rubros and three gastos. Rows can also be changed directly
 * through the data module, since the window and the tests work on the same tables. A
 * ScriptedAnswers object has to exist before the click that brings up a message, and is asked
 * afterwards what was shown.
 */
#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/plan/TFormCuentas.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaActiva.h"

#include <QPushButton>
#include <QTabWidget>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class VentanaDeRubros : public ::testing::Test
{
protected:
    // ASSERT_* macros return from the function they are in, which a constructor does not allow, so
    // the wait below uses EXPECT and the rows go in through a helper.
    VentanaDeRubros()
    {
        agregar(*dm().Rubros, {{"CODIGO", 10}, {"DESCRIPCION", q("MANTENIMIENTO")}});
        agregar(*dm().Rubros, {{"CODIGO", 20}, {"DESCRIPCION", q("LIMPIEZA")}});
        // The codes alternate between rubros on purpose: 1 and 3 belong to rubro 10, while 2
        // belongs to rubro 20. A listing in plain code order therefore differs from one grouped by
        // rubro.
        agregar(*dm().Cuentas, {{"CODIGO", 1}, {"RUBRO", 10}, {"DESCRIPCION", q("Ascensor")}});
        agregar(*dm().Cuentas, {{"CODIGO", 2}, {"RUBRO", 20}, {"DESCRIPCION", q("Escalera")}});
        agregar(*dm().Cuentas, {{"CODIGO", 3}, {"RUBRO", 10}, {"DESCRIPCION", q("Bomba de agua")}});
        // The appends leave the table on the last row added, so it is put back on the first before
        // the window is shown.
        dm().Rubros->first();
        ventana.show();
        ventana.activateWindow();
        // Qt reports hasFocus() as true only in the active window, so the focus checks would fail
        // without this wait.
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }
    ~VentanaDeRubros() override { ventana.hide(); }

    TDM1 &dm() { return carpeta.dm(); }
    // A failed ASSERT here ends just this helper: the failure is recorded, but the calling test
    // goes on.
    static void agregar(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valores)
    {
        ASSERT_TRUE(t.append());
        for (const auto &[campo, valor] : valores)
            t.fieldByName(q(campo))->setValue(valor);
        ASSERT_TRUE(t.post()) << t.lastError().message.toStdString();
    }
    // Replaces the whole text with real key events, so the edit reacts as it would to a user.
    // Empty text needs the Delete key, because keyClicks with an empty string sends nothing and
    // would leave the old text in place. The focus stays in the edit, so nothing here makes the
    // user leave it.
    static void escribir(ui::DBEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
    }

    // Members are built in this order and destroyed in reverse, so the tables exist before the
    // window that works on them and outlive it.
    CarpetaDePrueba carpeta;
    TFormCuentas ventana;
};

} // namespace

TEST_F(VentanaDeRubros, AceptarPideUnCodigoDeRubroNoNegativo)
{
    ventana.BtnAgregar->click();
    EXPECT_EQ(dm().Rubros->fieldByName(q("CODIGO"))->asInteger(), 21); // after the last
    EXPECT_TRUE(ventana.DBEditRubro->hasFocus());
    escribir(ventana.DBEditRubro, q("PINTURA"));
    // Both refusals use the same pending row: the table stays in Insert and the focus goes back to
    // the code, so the next value can be typed over the rejected one.
    for (const auto &[codigo, mensaje] : {std::pair{q(""), q("Falta ingresar el código del rubro.")},
                                          std::pair{q("-1"), q("Código: No se puede ingresar códigos negativos.")}}) {
        escribir(ventana.DBEditCodigoRubro, codigo);
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana.BtnAceptar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, mensaje);
        EXPECT_TRUE(ventana.DBEditCodigoRubro->hasFocus());
        EXPECT_EQ(dm().Rubros->state(), db::Table::State::Insert);
    }
    // Clicked as a person does, the window's words come once.
    {
        escribir(ventana.DBEditCodigoRubro, q("-2"));
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        // Unlike click(), a mouse press can move the focus to the button, so the edit may be left
        // before the button acts. Exactly one message must come out of the two steps.
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Código: No se puede ingresar códigos negativos."));
    }
    // The row is still pending in Insert and is not counted, so only the two rubros of the fixture
    // show.
    EXPECT_EQ(dm().Rubros->recordCount(), 2) << "nothing posted";
    escribir(ventana.DBEditCodigoRubro, q("15"));
    ventana.BtnAceptar->click();
    EXPECT_EQ(dm().Rubros->state(), db::Table::State::Browse);
    // findKey also moves the table to the row it finds, which is the one the next check reads.
    ASSERT_TRUE(dm().Rubros->findKey({15}));
    EXPECT_EQ(dm().Rubros->fieldByName(q("DESCRIPCION"))->asString(), q("PINTURA"));

    // A rubro's code is a code, whoever writes it: any other writer is refused by the field.
    db::Table &rubros = *dm().Rubros;
    ASSERT_TRUE(rubros.append());
    EXPECT_FALSE(rubros.fieldByName(q("CODIGO"))->setValue(-5));
    EXPECT_EQ(rubros.lastError().message, q("'-5': el código del rubro no admite valores negativos."));
    // Drops the appended row, so the refused code leaves nothing behind for the count below.
    rubros.cancel();
    EXPECT_EQ(Contar(&rubros, q("Rubros"), q("CODIGO < 0")), 0);
}

// A code the field cannot take never keeps the clerk from cancelling: "Cancelar" and Esc drop the
// text and the new rubro without telling it again (Esc then asks, as closing the window does).
TEST_F(VentanaDeRubros, CancelarYEscapeDescartanUnCodigoRechazado)
{
    // Each case pairs a way of cancelling with the messages it may bring up: none for the button,
    // and one question for Esc.
    const struct {
        const char *como;
        std::function<void(TFormCuentas &)> cancelar;
        QStringList mensajes;
    } casos[] = {
        {"Cancelar", [](TFormCuentas &v) { QTest::mouseClick(v.BtnCancelar, Qt::LeftButton); }, {}},
        {"Esc", [](TFormCuentas &v) { QTest::keyClick(v.DBEditCodigoRubro, Qt::Key_Escape); },
         {q("¿Desea guardar los cambios?")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
        escribir(ventana.DBEditCodigoRubro, q("1x"));
        {
            // No answer is scripted, yet the message is still recorded. The block ends this object
            // before the next one is created.
            ui::ScriptedAnswers respuestas;
            QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text, q("Código: '1x' no es un valor numérico válido."));
        }
        // The No serves the question asked after Esc; with the button it stays unused, as the
        // empty list of expected messages shows.
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        c.cancelar(ventana);
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        EXPECT_EQ(textos, c.mensajes);
        EXPECT_EQ(dm().Rubros->state(), db::Table::State::Browse);
        EXPECT_EQ(dm().Rubros->recordCount(), 2) << "nothing posted";
        // Once the row is dropped, the edit must no longer hold the rejected text.
        EXPECT_NE(ventana.DBEditCodigoRubro->text(), q("1x"));
    }
}

TEST_F(VentanaDeRubros, ElPlanMuestraCadaRubroConSusGastosYElCodigoDelElegido)
{
    ventana.PageControl1->setCurrentIndex(TFormCuentas::PlanDeCuentas);
    for (QPushButton *b : {ventana.BtnAgregar, ventana.BtnEditar, ventana.BtnBorrar, ventana.BtnAceptar, ventana.BtnCancelar})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    const QTreeWidget &arbol = *ventana.TreeView1;
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(0)->text(0), q("MANTENIMIENTO"));
    ASSERT_EQ(arbol.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(1)->text(0), q("LIMPIEZA"));
    ASSERT_EQ(arbol.topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(arbol.topLevelItem(1)->child(0)->text(0), q("Escalera"));

    // The second child of MANTENIMIENTO is "Bomba de agua", code 3, because code 2 hangs from the
    // other rubro.
    ventana.TreeView1->setCurrentItem(arbol.topLevelItem(0)->child(1));
    EXPECT_EQ(ventana.LabelCodigo->text(), q("Codigo: 3"));
    // The Gastos tab edits this same table, so showing the plan must not leave it under a named
    // index.
    EXPECT_TRUE(dm().Cuentas->indexName().isEmpty());

    ventana.PageControl1->setCurrentIndex(TFormCuentas::Gastos);
    EXPECT_TRUE(ventana.BtnAgregar->isEnabled());
    EXPECT_FALSE(ventana.BtnAceptar->isEnabled());
}

TEST_F(VentanaDeRubros, EnGastosEnterEnElCodigoPasaALaDescripcion)
{
    ventana.PageControl1->setCurrentIndex(TFormCuentas::Gastos);
    ventana.BtnAgregar->click();
    // One more than the highest code present, 3.
    EXPECT_EQ(dm().Cuentas->fieldByName(q("CODIGO"))->asInteger(), 4);
    ventana.DBEditCodigoGasto->setFocus();
    QTest::keyClick(ventana.DBEditCodigoGasto, Qt::Key_Return);
    EXPECT_TRUE(ventana.DBEditGasto->hasFocus());
    // Return only moved the focus: had it posted the row, cancelling would leave four records
    // instead of three.
    ventana.BtnCancelar->click();
    EXPECT_EQ(dm().Cuentas->recordCount(), 3);
}

TEST_F(VentanaDeRubros, ImprimirMuestraLosRubrosOElPlanSegunLaPestania)
{
    // No tab is chosen first, because the one the window opens on prints the list of rubros.
    const QString rubros = TextoDeVistaPrevia([this] { ventana.BtnImprimir->click(); });
    EXPECT_TRUE(rubros.contains(q("PLAN DE CUENTAS: Listado de rubros"))) << rubros.toStdString();
    EXPECT_TRUE(rubros.contains(q("DESCRIPCION")));
    EXPECT_TRUE(rubros.contains(q("MANTENIMIENTO")));
    EXPECT_TRUE(rubros.contains(q("LIMPIEZA")));
    EXPECT_TRUE(rubros.contains(q("Pág.1")));

    // A description filed under a rubro that is gone prints with no heading.
    agregar(*dm().Cuentas, {{"CODIGO", 4}, {"RUBRO", 99}, {"DESCRIPCION", q("Huerfana")}});
    ventana.PageControl1->setCurrentIndex(TFormCuentas::PlanDeCuentas);
    const QString plan = TextoDeVistaPrevia([this] { ventana.BtnImprimir->click(); });
    EXPECT_TRUE(plan.contains(q("PLAN DE CUENTAS: Listado de rubros y descripciones de gastos frecuentes"))) << plan.toStdString();
    // Positions in the extracted text stand for the order on paper. Codes 1 and 3 must both come
    // before LIMPIEZA, and code 2 after it, which shows grouping by rubro.
    const auto en = [&plan](const char *texto) { return plan.indexOf(q(texto)); };
    EXPECT_LT(en("MANTENIMIENTO"), en("Ascensor"));
    EXPECT_LT(en("Ascensor"), en("LIMPIEZA"));
    EXPECT_LT(en("Bomba de agua"), en("LIMPIEZA"));
    EXPECT_LT(en("LIMPIEZA"), en("Escalera"));
    EXPECT_LT(en("Escalera"), en("Huerfana"));
    // MANTENIMIENTO has two gastos, so a heading repeated for each gasto would bring the total to
    // 3.
    EXPECT_EQ(plan.count(q("MANTENIMIENTO")) + plan.count(q("LIMPIEZA")), 2);
}
