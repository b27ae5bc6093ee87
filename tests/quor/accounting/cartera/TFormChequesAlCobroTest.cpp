/*
 * Drives the window of cheques due for collection and the cheque search window through their own
 * widgets, as a user would, and compares what they show with what is left in the tables. The
 * windows work on the same data module as the CajaDePrueba of the test, so rows are added before a
 * window is shown. ScriptedAnswers replies to the confirmation questions and keeps their texts,
 * and the clock is fixed where the list depends on today's date.
 */
#include "quor/accounting/cartera/TFormBuscarCheques.h"
#include "quor/accounting/cartera/TFormChequesAlCobro.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/support/GrillaALaVista.h"
#include "tests/support/VentanaActiva.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

void Diferido(TDM1 &dm, const QDate &pago, const QString &concepto)
{
    // Fecha is the same for all these rows and only Fecha_Ch varies, so the payment date alone
    // decides whether a row is due.
    AgregarFila(dm.Diferidos, {{"Fecha", QDate(2026, 5, 1)}, {"Fecha_Ch", pago}, {"Edificio", 5}, {"Cuenta", 1001},
                               {"Concepto", concepto}, {"Numero", q("777")}, {"Banco", q("Nación")}, {"Importe", 300},
                               {"PAGADO", false}});
}

} // namespace

// With today at 21 May, the cheque of the 21st is listed and that of the 22nd is not, so the day
// itself counts as due. Of the deferred ones, the 20th is listed and the 30th is not.
TEST(TFormChequesAlCobro, ListsWhatIsDueTodayAndEachListDeletesFromItsOwnTable)
{
    CajaDePrueba c;
    // The date has to be fixed before the window is shown, because the lists are filled by it.
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(9, 0)));
    c.cheque(5, 100, 0, 0, 0, QDate(2026, 5, 21));
    c.cheque(5, 200, 0, 0, 0, QDate(2026, 5, 22));
    Diferido(c.dm, QDate(2026, 5, 20), q("Pago vencido"));
    Diferido(c.dm, QDate(2026, 5, 30), q("Pago futuro"));
    TFormChequesAlCobro ventana;
    ventana.show();
    ventana.activateWindow();
    // Keyboard focus only works in an active window, and the step with the focus on the deferred
    // list depends on it.
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid1->cellText(0, 3), q("100.00"));
    ASSERT_EQ(ventana.DBGrid3->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid3->cellText(0, 4), q("Pago vencido"));

    // The deferred list has the focus; the cheques' own "Borrar" still deletes the cheque.
    ventana.DBGrid3->setFocus();
    {
        // The scripted answer must exist while the menu action runs, since the question is asked
        // inside trigger(). The block ends its life before the next question gets its own.
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana.PopupCartera->actions().value(0)->trigger();
        ASSERT_EQ(si.messages().size(), 1);
        EXPECT_EQ(si.last().text, q("¿Está seguro que desea  borrar este registro?"));
    }
    // The row removed is the cheque due on the 21st, and both deferred rows remain: the menu that
    // was used picks the table, whatever has the focus.
    EXPECT_EQ(c.contar("Caja", "FECHA_CH = '2026-05-21'"), 0);
    EXPECT_EQ(c.contar("Diferidos", "1 = 1"), 2);
    // The panel stays in view although its only due cheque has just gone.
    EXPECT_TRUE(ventana.PanelCartera->isVisible());
    EXPECT_TRUE(ventana.DBGrid3->isVisible());
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana.PopupDiferidos->actions().value(0)->trigger();
    }
    EXPECT_EQ(c.contar("Diferidos", "Concepto = 'Pago vencido'"), 0);
    EXPECT_TRUE(ventana.PanelDiferidos->isVisible());
    // The window narrows the shared tables with filters and must drop them when it hides;
    // otherwise other users of the data module would go on seeing only the rows that were due.
    ventana.hide();
    EXPECT_FALSE(c.dm.Caja->isFiltered());
    EXPECT_FALSE(c.dm.Diferidos->isFiltered());
}

// At the window's own size both lists show every column, with the largest amounts.
TEST(TFormChequesAlCobro, OpensWithEveryColumnOfBothListsInView)
{
    CajaDePrueba c;
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(9, 0)));
    c.cheque(5, 1234567.89, 0, 0, 0, QDate(2026, 5, 21), q("Propietario con un nombre largo"));
    // Written out in full instead of through Diferido, because Subcuenta and Gasto need values
    // here to take up width in their columns.
    AgregarFila(c.dm.Diferidos, {{"Fecha", QDate(2026, 5, 1)}, {"Fecha_Ch", QDate(2026, 5, 20)}, {"Edificio", 5},
                                 {"Cuenta", 1001}, {"Subcuenta", 12}, {"Gasto", 12345}, {"Numero", q("00012345")},
                                 {"Concepto", q("Pago a proveedor de mantenimiento")}, {"Banco", q("Banco de la Nación")},
                                 {"Importe", 1234567.89}, {"PAGADO", false}});
    TFormChequesAlCobro ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    // Both lists must hold their row before the widths are judged, as an empty list would say
    // nothing about large amounts.
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);
    ASSERT_EQ(ventana.DBGrid3->rowCountShown(), 1);
    ColumnasALaVista(*ventana.DBGrid1);
    ColumnasALaVista(*ventana.DBGrid3);
}

// One search window is taken through its whole life: list everything, narrow by text, switch
// tables, delete one result, then refuse and finally accept the emptying of the table. The steps
// build on each other, since the text left in the box and the chosen table carry over from one to
// the next.
TEST(TFormBuscarCheques, SearchesAsTheUserTypesDeletesAResultAndEmptiesTheTableWhenAsked)
{
    CajaDePrueba c;
    c.cheque(5, 1000, 0, 0, 0, QDate(2026, 5, 20), q("O'Brien"));
    c.cheque(5, 2000, 0, 0, 0);
    c.divisa(100, q("DOLAR100=$35000 (DOLAR1 = $ 350.00)"));
    Diferido(c.dm, QDate(2026, 5, 20), q("Pago a O'Brien"));
    TFormBuscarCheques ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    EXPECT_GT(ventana.minimumWidth(), 600);
    EXPECT_GT(ventana.minimumHeight(), 400);
    EXPECT_FALSE(ventana.DBGrid1->isVisible());

    QTest::keyClicks(ventana.EditBuscar, q("todos"));
    // The 3 counts the currency row as well as the two cheques.
    EXPECT_EQ(ventana.LabelResultado->text(), q("Se encontraron 3 registros."));
    EXPECT_TRUE(ventana.DBGrid1->isVisible());

    ventana.EditBuscar->clear();
    EXPECT_TRUE(ventana.LabelResultado->text().isEmpty());
    QTest::keyClicks(ventana.EditBuscar, q("O'Brien"));
    // The deferred payment to O'Brien isn't counted, since only the chosen table is searched; the
    // message also changes to the singular.
    EXPECT_EQ(ventana.LabelResultado->text(), q("Se encontró un registro."));
    // Enter in the search box keeps the window and what was found.
    QTest::keyClick(ventana.EditBuscar, Qt::Key_Return);
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ventana.LabelResultado->text(), q("Se encontró un registro."));
    // Only the columns in view are gathered. In this list FECHA is number 1, CONCEPTO 3 and
    // IMPORTE 7, the numbers used by the cell checks that follow.
    QStringList columnas;
    for (int i = 0; i < ventana.DBGrid1->columnCount(); ++i)
        if (!ventana.DBGrid1->isColumnHidden(i))
            columnas << ventana.DBGrid1->horizontalHeaderItem(i)->text();
    EXPECT_EQ(columnas, (QStringList{q("REF"), q("FECHA"), q("COD"), q("CONCEPTO"), q("NUMERO"), q("BANCO"), q("FECHA_CH"), q("IMPORTE"),
                                     q("COBRADO")}));
    EXPECT_EQ(ventana.DBGrid1->item(0, 7)->text(), q("$ 1000.00"));
    EXPECT_EQ(ventana.DBGrid1->item(0, 1)->text(), q("02/05/2026"));
    EXPECT_GE(ventana.DBGrid1->columnWidth(3), 110);

    // The other table, by a click on its choice.
    QTest::mouseClick(ventana.RGTipoCheque->button(1), Qt::LeftButton);
    // Changing the choice repeats the search with the text still in the box, and this time the row
    // found is the deferred payment.
    EXPECT_EQ(ventana.LabelResultado->text(), q("Se encontró un registro."));
    // Back to the first table before deleting, so that the cheque goes and not the deferred
    // payment.
    QTest::mouseClick(ventana.RGTipoCheque->button(0), Qt::LeftButton);
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana.PopupMenu1->actions().value(0)->trigger();
        ASSERT_EQ(si.messages().size(), 1);
    }
    // The search runs again after the deletion, which is why the label now reports no match and
    // the grid hides. The other cheque and the currency row remain in Caja.
    EXPECT_EQ(ventana.LabelResultado->text(), q("La búsqueda de O'Brien no obtuvo ningún resultado."));
    EXPECT_FALSE(ventana.DBGrid1->isVisible());
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 2);

    ventana.EditBuscar->clear();
    {
        ui::ScriptedAnswers no({ui::Answer::No});
        // The question comes up while typing, once the phrase is complete, and only once.
        QTest::keyClicks(ventana.EditBuscar, q("borrar todo"));
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_EQ(no.last().text, q("¿Está seguro que desea  borrar todos los registros?\r(Esta operación no podrá deshacerse)"));
    }
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 2);
    EXPECT_EQ(ventana.EditBuscar->text(), q("borrar todo"));
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        // This choice was already selected, but the click reads the box again, and the phrase kept
        // after the "No" raises the same question.
        QTest::mouseClick(ventana.RGTipoCheque->button(0), Qt::LeftButton);
    }
    // Emptying the box normally blanks this label, so the message has to survive the box being
    // cleared.
    EXPECT_EQ(ventana.LabelResultado->text(), q("Todos los registros fueron borrados"));
    EXPECT_TRUE(ventana.EditBuscar->text().isEmpty());
    EXPECT_EQ(c.contar("Caja", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Diferidos", "1 = 1"), 1);
}
