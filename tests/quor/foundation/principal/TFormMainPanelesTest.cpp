/*
 * Drives the main window's cheque, deferred-cheque, reminder and note panels over database tables,
 * then reads back both the widgets and the tables. The fixture supplies the data module and holds
 * the clock at 10:47 on 10 March 2026, so day counts and the time given to a new reminder have one
 * right answer. Where a test needs rows, they go in by SQL before the window is built, because the
 * lists are checked straight after it is shown. The last test closes the window and reopens the
 * notes table to see what was stored.
 */
#include "quor/foundation/principal/TFormMain.h"

#include "platform/db/sql/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/NotasDelEquipo.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QStyle>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The fixture's clock is built from this day and the due dates are offsets from it. The tip text
// further down spells out 07/03/2026, so changing the day means changing that literal too.
const QDate kHoy(2026, 3, 10);

// Values bind to the question marks in list order. A failed ASSERT leaves only this helper, so the
// calling test carries on without the row and may report further failures.
void Insertar(TDM1 &dm, const QString &sql, const QVariantList &valores)
{
    db::Query q(dm.Database1);
    q.setSql(sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().message.toStdString();
}

// Issue date and due date are the same day here, which is why a cheque due three days ago is also
// expected to show that day as its date of issue.
void Cheque(TDM1 &dm, int ref, const QDate &fecha, const QString &nombre, bool cobrado = false)
{
    Insertar(dm, QStringLiteral("INSERT INTO Caja (REF, FECHA, CHEQUE, FECHA_CH, NOMBRE, NUMERO, BANCO, MONTO_IN, COBRADO) "
                                "VALUES (?, ?, 1, ?, ?, '123', 'Nación', 1500.5, ?)"),
             {ref, fecha, fecha, nombre, cobrado});
}

// Takes only the last line of each tip, the one that tells when to collect; the lines before it
// hold the date, origin, bank and account.
QStringList Tips(QTreeWidget *lista)
{
    QStringList tips;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        tips << lista->topLevelItem(i)->toolTip(0).section(QLatin1Char('\n'), -1);
    return tips;
}

class TFormMainPanelesTest : public ::testing::Test
{
protected:
    // Declared first, so the clock is already fixed when the test folder is set up and is released
    // only after it. 10:47 is deliberately off the half hour: a new reminder must then land on
    // 10:30.
    sys::Clock::Override reloj{QDateTime(kHoy, QTime(10, 47))};
    CarpetaDePrueba carpeta;
    // Refers to an object reached through the folder, so it has to be declared after it.
    TDM1 &dm = carpeta.dm();
};

// The long names and six-digit amounts make the widest texts of these tests, so a column that is
// too narrow shows up as a cut text.
TEST_F(TFormMainPanelesTest, ChequeListsShowWholeDatesNamesAndAmounts)
{
    Insertar(dm, QStringLiteral("INSERT INTO Caja (REF, FECHA, CHEQUE, FECHA_CH, NOMBRE, NUMERO, BANCO, MONTO_IN, COBRADO) "
                                "VALUES (1, ?, 1, ?, 'Consorcio Etcheverry, Lucía', '9', 'Nación', 123456.78, 0)"),
             {kHoy, kHoy});
    Insertar(dm, QStringLiteral("INSERT INTO Diferidos (NroOp, Fecha, Fecha_Ch, Numero, Banco, Importe, PAGADO) "
                                "VALUES (1, ?, ?, '77', 'Banco de la Provincia de Buenos Aires', 987654.32, 0)"),
             {kHoy, kHoy.addDays(30)});
    TFormMain ventana;
    ventana.show();
    for (QTreeWidget *lista : {ventana.ListViewCheques, ventana.ListViewDiferidos}) {
        ASSERT_EQ(lista->topLevelItemCount(), 1);
        const QTreeWidgetItem *item = lista->topLevelItem(0);
        // What the view draws in a cell: its width less the text margins and the item's icon.
        const int margen = 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1);
        const QFontMetrics medidas(lista->font());
        for (int c = 0; c < 3; ++c) {
            // An icon takes its own width and one more margin from the text; a cell without an
            // icon loses nothing.
            const int icono = item->icon(c).isNull() ? 0 : lista->iconSize().width() + margen;
            const int ancho = lista->columnWidth(c) - margen - icono;
            // elidedText returns the string unchanged when it fits and a shortened one ending in
            // an ellipsis when it doesn't, so equality means the cell is drawn whole.
            EXPECT_EQ(medidas.elidedText(item->text(c), Qt::ElideRight, ancho), item->text(c))
                << qPrintable(item->text(c)) << " in " << ancho << " pixels";
        }
    }
    EXPECT_EQ(ventana.ListViewCheques->topLevelItem(0)->text(2), QStringLiteral("$ 123,456.78"));
    EXPECT_EQ(ventana.ListViewDiferidos->topLevelItem(0)->text(2), QStringLiteral("$ 987,654.32"));
}

TEST_F(TFormMainPanelesTest, ChequeTipsTellTheCollectionDayAndTheSharedTablesKeepTheirState)
{
    Cheque(dm, 1, kHoy.addDays(-3), QStringLiteral("Pérez"));
    Cheque(dm, 2, kHoy, QStringLiteral("Gómez"));
    Cheque(dm, 3, kHoy.addDays(1), QStringLiteral("Ruiz"));
    // Already collected, so it must stay out of the list although its date has passed. With
    // tomorrow's cheque also left out, two of the four remain.
    Cheque(dm, 4, kHoy.addDays(-1), QStringLiteral("Cobrado"), true);
    // The second row is marked as paid, so the deferred panel must count one row, not two.
    Insertar(dm, QStringLiteral("INSERT INTO Diferidos (NroOp, Fecha, Fecha_Ch, Numero, Banco, Importe, PAGADO) "
                                "VALUES (1, ?, ?, '77', 'Galicia', 2000, 0), (2, ?, ?, '78', 'Galicia', 10, 1)"),
             {kHoy, kHoy.addDays(30), kHoy, kHoy});
    // What another window left on the shared objects stays as it was.
    dm.Caja->setFilter(QStringLiteral("NOMBRE = 'Ruiz'"));
    // With this filter on, the shared table shows only Ruiz. A panel that read through it would
    // miss Pérez and Gómez, and one that cleared it would disturb the other window.
    dm.Caja->setFiltered(true);

    TFormMain ventana;
    ventana.show();
    EXPECT_EQ(ventana.LabelQtyCheques->text(), QStringLiteral("2"));
    // The order matters as well: the cheque due on the 7th comes before the one due on the 10th,
    // and 10 - 7 gives the 3 days in the first tip.
    EXPECT_EQ(Tips(ventana.ListViewCheques),
              QStringList({"(se debió haber cobrado hace 3 días)", "(se debe cobrar hoy)"}));
    EXPECT_TRUE(ventana.ListViewCheques->topLevelItem(0)->toolTip(0).startsWith(
        QStringLiteral("Fecha de emisión:  07/03/2026\nOrigen del cheque: Pérez\nBanco:  Nación\nCuenta:123\n")));
    EXPECT_EQ(ventana.ListViewCheques->topLevelItem(1)->text(2), QStringLiteral("$ 1,500.50"));
    EXPECT_EQ(ventana.LabelQtyDiferidos->text(), QStringLiteral("1"));
    EXPECT_EQ(ventana.ListViewDiferidos->topLevelItem(0)->text(1), QStringLiteral("Galicia"));

    // A double click on tomorrow brings in tomorrow's cheque.
    ventana.Calendar1->setSelectedDate(kHoy.addDays(1));
    ventana.Calendar1DblClick();
    // value(2) gives an empty string if the third row is absent, so the check fails cleanly
    // instead of reading past the list.
    EXPECT_EQ(Tips(ventana.ListViewCheques).value(2), QStringLiteral("(se debe cobrar mañana)"));

    EXPECT_EQ(dm.Caja->filter(), QStringLiteral("NOMBRE = 'Ruiz'"));
    EXPECT_TRUE(dm.Caja->isFiltered());
    // An index or filter the window sets for its own reading must be gone by now. Caja is left out
    // of the filter check because the test itself filtered it.
    for (db::Table *tabla : {dm.Caja, dm.Diferidos, dm.Agenda}) {
        EXPECT_EQ(tabla->indexName(), QString()) << tabla->tableName().toStdString();
        if (tabla != dm.Caja) {
            EXPECT_FALSE(tabla->isFiltered()) << tabla->tableName().toStdString();
        }
    }
}

TEST_F(TFormMainPanelesTest, RemindersAreAddedOnTheHalfHourMarkedAndDeletedFromThePanel)
{
    TFormMain ventana;
    ventana.show();
    // Stands in for the reminder dialog. It fills in the title only and accepts, so the date and
    // time remain those proposed by the window.
    ventana.EditarRecordatorio = [](DatosRecordatorio &datos) {
        datos.titulo = QStringLiteral("Asamblea");
        return true;
    };
    ventana.Ejecutar(ComandoMain::AgregarRecordatorio);
    ASSERT_EQ(ventana.ListViewRecordatorios->topLevelItemCount(), 1);
    QTreeWidgetItem *item = ventana.ListViewRecordatorios->topLevelItem(0);
    EXPECT_EQ(item->text(0), QStringLiteral("10:30 Asamblea"));
    EXPECT_EQ(ventana.LabelQtyRecordatorios->text(), QStringLiteral("1"));

    ventana.ListViewRecordatorios->setCurrentItem(item);
    // The menu is never opened here, so the signal is sent by hand to let the window decide which
    // entries apply to the current reminder.
    emit ventana.PopupMenu2->aboutToShow();
    const auto accion = [&](const QString &id) {
        for (QAction *a : ventana.PopupMenu2->actions())
            if (a->data().toString() == id)
                return a;
        // The cast gives both returns the same type; a bare nullptr would stop the lambda's return
        // type from being deduced.
        return static_cast<QAction *>(nullptr);
    };
    EXPECT_TRUE(accion(ComandoMain::MarcarCumplido)->isVisible());
    EXPECT_FALSE(accion(ComandoMain::MarcarPendiente)->isVisible());
    accion(ComandoMain::MarcarCumplido)->trigger();
    // locate also moves the table to the row it finds, and the next line reads the field from that
    // row.
    EXPECT_TRUE(dm.Agenda->locate(QStringLiteral("Codigo"), {1}));
    EXPECT_TRUE(dm.Agenda->fieldByName(QStringLiteral("Cumplido"))->asBoolean());
    emit ventana.PopupMenu2->aboutToShow();
    EXPECT_TRUE(accion(ComandoMain::MarcarPendiente)->isVisible());

    // The first deletion is answered No and must leave the reminder in place; the second is
    // answered Yes and removes it from both list and table.
    ui::ScriptedAnswers respuestas({ui::Answer::No, ui::Answer::Yes});
    accion(ComandoMain::BorrarRecordatorio)->trigger();
    EXPECT_EQ(ventana.ListViewRecordatorios->topLevelItemCount(), 1);
    // Fetched from the list again instead of through the earlier pointer, so the test holds even
    // if the list has rebuilt its items.
    ventana.ListViewRecordatorios->setCurrentItem(ventana.ListViewRecordatorios->topLevelItem(0));
    accion(ComandoMain::BorrarRecordatorio)->trigger();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("¿Está seguro que quiere borrar esta anotación?"));
    EXPECT_EQ(ventana.ListViewRecordatorios->topLevelItemCount(), 0);
    EXPECT_TRUE(dm.Agenda->isEmpty());
}

TEST_F(TFormMainPanelesTest, ClosingStoresTheNotesWithTextOfThisComputerAndClosesTheTables)
{
    Insertar(dm, QStringLiteral("INSERT INTO Notitas (TEXTO, X, Y, COLOR, PC) VALUES ('vieja', 1, 1, 0, ?), ('ajena', 1, 1, 0, 'OTRA-PC')"),
             {NombrePC()});
    // The rows were inserted by a separate query, so the table is refreshed before the window
    // looks for notes in it.
    dm.Notitas->refresh();
    // Created on the heap and deleted by hand after the checks, since Notas is still read once the
    // window has closed.
    auto *ventana = new TFormMain;
    ventana->show();
    ASSERT_EQ(ventana->Notas.size(), 1); // this computer's stored note is open again
    // Emptying the restored note makes it one without text, so closing must drop it: of this
    // computer's notes only the new one is left.
    ventana->Notas[0]->RichEdit1->clear();
    TFormNotas *conTexto = ventana->NuevaNotaPropia();
    conTexto->AgregarLinea(QStringLiteral("Pagar la luz"));
    conTexto->setColor(3);
    conTexto->move(120, 80);

    ventana->close();
    EXPECT_FALSE(DatosOK);
    EXPECT_FALSE(dm.Notitas->isOpen());
    EXPECT_TRUE(ventana->Notas.isEmpty());
    delete ventana;

    // Closing the window closed the table, so it has to be opened again before its rows can be
    // read.
    ASSERT_TRUE(dm.Notitas->open());
    const QList<NotaGuardada> propias = LeerNotas(*dm.Notitas, NombrePC()).value();
    ASSERT_EQ(propias.size(), 1);
    EXPECT_TRUE(propias[0].texto.contains(QStringLiteral("Pagar la luz")));
    EXPECT_EQ(propias[0].color, 3);
    // Saving replaces only this computer's notes; the row of the other computer must survive.
    EXPECT_EQ(LeerNotas(*dm.Notitas, QStringLiteral("OTRA-PC")).value().size(), 1);
}

} // namespace
