/*
 * Works the window that lists the periods the way a person does: it types in the grid, presses its
 * buttons and answers its questions, then compares the tables with what the window shows.
 * Renumbering a period, a renumbering that fails, the open-periods filter and closing with an
 * unsaved row are covered. The fixture prepares the data before showing the window, and keyboard
 * input needs that window to be active first.
 */
#include "PeriodoDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/ventanasperiodos/TFormPeriodos.h"
#include "tests/support/GridTyping.h"
#include "tests/support/VentanaActiva.h"

#include <QPushButton>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5 in its period 3 ("Marzo 2026"), closed periods 1 and 2; building 6 has a period 3 too.
// Each building has two movements in its period 3.
class Periodos : public PeriodoDePrueba
{
protected:
    // The base already provides period 1 of both buildings, so only its closing date is set here
    // and the later periods are added.
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        ASSERT_TRUE(dm().Periodos->findKey({5, 1}));
        ASSERT_TRUE(dm().Periodos->edit());
        dm().Periodos->fieldByName(q("Cierre"))->setValue(QDate(2026, 2, 1));
        ASSERT_TRUE(dm().Periodos->post());
        // The year 2000 is deliberate in its effect: a closing date before 2001 counts as none, so
        // the filter must list this period as open.
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("Febrero 2026")}, {"Cierre", QDate(2000, 3, 1)}});
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 3}, {"Descripcion", q("Marzo 2026")}});
        agregar(*dm().Periodos, {{"Edificio", 6}, {"Periodo", 3}, {"Descripcion", q("Marzo 2026")}});
        ASSERT_TRUE(dm().Edificios->findKey({5}));
        ASSERT_TRUE(dm().Edificios->edit());
        dm().Edificios->fieldByName(q("PERIODO"))->setValue(3);
        ASSERT_TRUE(dm().Edificios->post());
        // Building 6 gets the same period number and movements so that a renumbering that ignored
        // the building would show.
        for (int edificio : {5, 5, 6, 6})
            movimiento(QDate(2026, 3, 2), q("Cobro"), 0, 100, {{"Periodo", 3}, {"Edificio", edificio}});
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    }

    int movimientos(int edificio, int periodo)
    {
        return valor("SELECT COUNT(*) FROM Movimientos WHERE Edificio = ? AND Periodo = ?", {edificio, periodo}).toInt();
    }

    // "Editar" on building 5's period 3 and its number typed over with `nuevo`, then "Aceptar".
    QStringList renumerar(const QString &nuevo, QList<ui::Answer> respuestas)
    {
        ui::DBGrid &g = *ventana.DBGrid1;
        // Both buildings have a "Marzo 2026". The search returns the first match, which is
        // building 5's because the grid lists building 5 first.
        const int f = fila(g, q("Descripcion"), q("Marzo 2026"));
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(g.goToRow(f));
        ventana.BtnEditar->click();
        grid_typing::typeInto(g, f, 1, nuevo);
        grid_typing::press(g, Qt::Key_Tab); // the cell is written; the row stays pending
        // Installed after the typing, so the texts returned are only those that "Aceptar" brings
        // up.
        ui::ScriptedAnswers mensajes(std::move(respuestas));
        ventana.BtnAceptar->click();
        QStringList textos;
        for (const ui::Message &m : mensajes.messages())
            textos << m.text;
        return textos;
    }

    TFormPeriodos ventana;
};

} // namespace

// Two questions, each followed by its confirmation, so four answers. Building 5's two movements go
// from period 3 to 4, while building 6's two stay in 3.
TEST_F(Periodos, RenumberingAPeriodMovesTheBuildingsMovementsAndCanMakeItCurrent)
{
    const QStringList mensajes = renumerar(q("4"), {ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Yes, ui::Answer::Ok});
    EXPECT_EQ(mensajes, (QStringList{q("¿Desea modificar los registros contables asociados al período modificado?"),
                                     q("Terminado"), q("¿Desea asignar este período al consorcio a partir de ahora?"),
                                     q("El período Marzo 2026 ha sido asignado\ral edificio Consorcio de prueba.")}));
    EXPECT_EQ(movimientos(5, 4), 2);
    EXPECT_EQ(movimientos(5, 3), 0);
    EXPECT_EQ(movimientos(6, 3), 2);
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 4);
    EXPECT_EQ(ventana.LabelPeriodoActual->text(), q("4"));
}

TEST_F(Periodos, AFailedRenumberingTellsTheEngineAndKeepsTheTypedRow)
{
    // Every post fails from here until the hook is cleared, so the first write after the Yes
    // already stops the renumbering.
    dm().Database1->setFailureHook([](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Post; });
    const QStringList mensajes = renumerar(q("4"), {ui::Answer::Yes});
    dm().Database1->setFailureHook({});
    ASSERT_EQ(mensajes.size(), 2);
    EXPECT_NE(mensajes.at(1), q("Terminado"));
    EXPECT_EQ(movimientos(5, 3), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5 AND Periodo = 3").toInt(), 1);
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 3);
    // The database keeps period 3, but the row is still being edited and holds the typed 4, so
    // nothing has to be typed again.
    EXPECT_EQ(dm().Periodos->state(), db::Table::State::Edit);
    EXPECT_EQ(dm().Periodos->fieldByName(q("Periodo"))->asInteger(), 4);
    // Drops the pending row, which would otherwise make the window ask about saving when it
    // closes.
    ventana.BtnCancelar->click();
}

TEST_F(Periodos, OpenPeriodsAreThoseWithoutAClosingDateOrOneBefore2001)
{
    ventana.LabelEnCurso->click();
    QStringList vistos;
    for (int f = 0; f < ventana.DBGrid1->rowCountShown(); ++f)
        vistos << ventana.DBGrid1->cellText(f, 0) + q("/") + ventana.DBGrid1->cellText(f, 1);
    // Of the five rows only 5/1 is missing, closed on 1 February 2026.
    EXPECT_EQ(vistos, (QStringList{q("5/2"), q("5/3"), q("6/1"), q("6/3")}));
    ventana.LabelTodos->click();
    EXPECT_EQ(ventana.DBGrid1->rowCountShown(), 5);
    // The filter is put on again so that closing the window has one to remove from the shared
    // table.
    ventana.LabelEnCurso->click();
    ventana.close();
    EXPECT_FALSE(dm().Periodos->isFiltered());
}

// A description typed over on the third line and left with Tab, then the window closed with the
// row pending: it asks first; Cancelar keeps the window and the text, No drops it.
TEST_F(Periodos, ClosingWithAnEditedLinePendingAsksFirst)
{
    ui::DBGrid &g = *ventana.DBGrid1;
    int descripcion = -1;
    // The column is found by the start of its heading, so the test does not depend on its
    // position.
    for (int c = 0; c < g.model()->columnCount(); ++c)
        if (g.model()->headerData(c, Qt::Horizontal).toString().startsWith(q("Descrip")))
            descripcion = c;
    ASSERT_GE(descripcion, 0);
    const QString antes = g.cellText(2, descripcion);
    ASSERT_TRUE(g.goToRow(2));
    ventana.BtnEditar->click();
    grid_typing::typeInto(g, 2, descripcion, q("Escrito a mano"));
    grid_typing::press(g, Qt::Key_Tab);
    // Cancel has to come first: it leaves the window open with the text, and the No that follows
    // closes it.
    for (const auto &[respuesta, abierta] : {std::pair{ui::Answer::Cancel, true}, {ui::Answer::No, false}}) {
        ui::ScriptedAnswers mensajes({respuesta});
        ventana.close();
        ASSERT_EQ(mensajes.messages().size(), 1);
        EXPECT_EQ(mensajes.last().text, q("¿Desea guardar los cambios?"));
        EXPECT_EQ(ventana.isVisible(), abierta);
        if (abierta) {
            EXPECT_EQ(g.cellText(2, descripcion), q("Escrito a mano"));
        }
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Descripcion = 'Escrito a mano'").toInt(), 0);
    // Building 6 may share the old description, so the check is for at least one row, not exactly
    // one.
    EXPECT_GT(valor("SELECT COUNT(*) FROM Periodos WHERE Descripcion = ?", {antes}).toInt(), 0);
}
