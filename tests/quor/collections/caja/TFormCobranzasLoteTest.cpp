/*
 * Drives the batch collection panel with key and mouse events and checks both what the clerk sees
 * and what the tables hold. The fixture prepares buildings and balances, shows the desk and steps
 * its type combo to the batch mode; each test then marks rows, changes amounts through scripted
 * input boxes and, in two of them, accepts the batch. Scripted inputs and answers must exist
 * before the event that opens a dialog, since they supply its reply and record what was asked.
 * Stored results are read back with SQL, so a correct screen alone does not pass.
 */
#include "quor/collections/caja/PanelDeCobranzaEnLote.h"
#include "quor/collections/caja/TFormCobranzas.h"
#include "tests/quor/collections/CajaDePrueba.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The desk's batch mode over the fixture's building 5 (owner 5001 owes 1,000.00 of expenses and
// 80.00 of interest on account 0) and building 12 "Torre Norte" of five owners, 12003 being
// Pérez of unit 3B; building 0 and "@Archivo" are not offered.
class CobranzaMasiva : public CajaDePrueba
{
protected:
    CobranzaMasiva()
    {
        // The form `v` is a member, so it is already constructed when this body runs; the data is
        // only required to be in place before show().
        carpeta.agregarEdificio(12, q("Torre Norte"), 5);
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor. The SQL bypasses the open tables, hence the refresh()
        // calls below.
        EXPECT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET NOMBRE = 'Pérez', UNIDAD = '3B' WHERE COD = 12003"), {}));
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Edificio (COD, NOMBRE) VALUES (0, 'Administración'), (7, '@Archivo')"), {}));
        dm.Propietarios->refresh();
        dm.Edificios->refresh();
        v.show();
        v.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&v));
        v.DatePicker->setDate(QDate(2026, 3, 20));
        v.CBTipo->setFocus();
        // The limit of 25 key presses ends the loop if entry 19 is never reached; the first test
        // then reports the wrong mode by its text.
        for (int paso = 0; paso < 25 && v.CBTipo->currentIndex() != 19; ++paso)
            QTest::keyClick(v.CBTipo, Qt::Key_Down);
    }

    PanelDeCobranzaEnLote &p() { return *v.PanelCobranzaEnLote; }
    QTreeWidgetItem *item(int i) { return p().LVProp->topLevelItem(i); }
    QStringList fila(int i)
    {
        QStringList textos;
        for (int c = 0; c < p().LVProp->columnCount(); ++c)
            textos << item(i)->text(c);
        return textos;
    }
    QStringList pie() { return {p().LabelCobranzaTotal->text(), p().LabelSeleccionados->text()}; }
    // The row made current and its check box toggled with the space bar.
    void marcar(int i)
    {
        p().LVProp->setFocus();
        p().LVProp->setCurrentItem(item(i));
        QTest::keyClick(p().LVProp, Qt::Key_Space);
    }
    void dobleClic(int i)
    {
        // visualItemRect() answers in viewport coordinates, so the events go to the viewport and
        // not to the tree itself.
        const QPoint centro = p().LVProp->visualItemRect(item(i)).center();
        QTest::mouseClick(p().LVProp->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(p().LVProp->viewport(), Qt::LeftButton, {}, centro);
    }
    // The building picked in the combo's list with the keyboard, as a person does.
    void elegirEdificio(const QString &nombre)
    {
        p().CBEdificio->showPopup();
        QAbstractItemView *vista = p().CBEdificio->view();
        // Only the popup's current row is set here; Return makes the choice. Calling
        // setCurrentIndex() on the combo would not emit Qt's activated signal, as a person's
        // choice does.
        vista->setCurrentIndex(vista->model()->index(p().CBEdificio->findText(nombre), 0));
        QTest::keyClick(vista, Qt::Key_Return);
        // Runs the event loop briefly so that what the closing popup queued is handled before the
        // caller reads the list.
        QTest::qWait(20);
    }
    // The list's context menu opened on row `i`; the entry clicked when given.
    QMenu &menu(int i)
    {
        const QPoint donde = p().LVProp->visualItemRect(item(i)).center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, p().LVProp->viewport()->mapToGlobal(donde));
        // The menu is left open on return: the caller has to click an entry or close it.
        QApplication::sendEvent(p().LVProp->viewport(), &evento);
        EXPECT_TRUE(p().PopupMenu2->isVisible());
        return *p().PopupMenu2;
    }
    void clic(QMenu &menu, QAction *entrada)
    {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entrada).center());
    }
    QString saldos(int propietario)
    {
        // Gives one group per account in account order, for example "0:1000.00|80.00|0.00 ;
        // 1:0.00|0.00|0.00" for expenses, interest and charges.
        return leerFilas("%d:%.2f|%.2f|%.2f", q("SELECT CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? "
                                                "ORDER BY CUENTA"),
                         {propietario});
    }

    TFormCobranzas v;
};

TEST_F(CobranzaMasiva, SeCobraUnEdificioComoLoHariaUnaPersona)
{
    ASSERT_EQ(v.CBTipo->currentText(), q("Cobranza masiva"));
    EXPECT_TRUE(p().isVisible());
    EXPECT_FALSE(v.PanelPagoFacil->isVisible());
    QStringList edificios;
    for (int i = 0; i < p().CBEdificio->count(); ++i)
        edificios << p().CBEdificio->itemText(i);
    EXPECT_EQ(edificios, (QStringList{q("Consorcio de prueba"), q("Torre Norte")}));
    EXPECT_FALSE(p().CheckBoxRedondear->isVisible());
    ASSERT_EQ(p().LVProp->topLevelItemCount(), 3);
    // The last two columns are the balance and the amount to collect. They start equal for a debt
    // (1,000.00 + 80.00), but a credit of -20.00 offers 0.00, as the end of this test shows.
    EXPECT_EQ(fila(0), (QStringList{"5001", "1", "Propietario 1", "1,080.00", "1,080.00"}));
    EXPECT_EQ(fila(1), (QStringList{"5002", "2", "Propietario 2", "0.00", "0.00"}));
    EXPECT_EQ(pie(), (QStringList{"$ 0.00", "Total seleccionados: 0"}));
    EXPECT_FALSE(p().btnAceptarLote->isEnabled());
    // What shows is whole: no amount or name is cut.
    const QFontMetrics medida(p().LVProp->font());
    for (int c = 0; c < 5; ++c)
        EXPECT_GT(p().LVProp->columnWidth(c), medida.horizontalAdvance(fila(0).at(c))) << c;

    marcar(0);
    EXPECT_EQ(pie(), (QStringList{"$ 1,080.00", "Total seleccionados: 1"}));
    EXPECT_TRUE(p().btnAceptarLote->isEnabled());

    // 1,100.00 pays the interest, the expenses and 20.00 in advance.
    ui::ScriptedInput montos({q("1100")});
    dobleClic(0);
    ASSERT_EQ(montos.requests().size(), 1);
    EXPECT_EQ(montos.requests().at(0).caption, q("Modificar monto cobrado"));
    EXPECT_EQ(montos.requests().at(0).prompt, q("Monto: 5001 - 1 - Propietario 1"));
    EXPECT_EQ(montos.requests().at(0).value, q("1,080.00"));
    EXPECT_EQ(item(0)->text(4), q("1,100.00"));
    EXPECT_EQ(pie().at(0), q("$ 1,100.00"));

    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(p().btnAceptarLote, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Terminado."));
    EXPECT_EQ(saldos(5001), q("0:-20.00|0.00|0.00 ; 1:0.00|0.00|0.00"));
    // Ordering by rowid also fixes the posting order: interest first, then expenses, then the
    // advance as a row of its own. The three add up to the 1,100.00 typed.
    EXPECT_EQ(leerFilas("%s %d %.2f %d", q("SELECT Fecha, Subcuenta, Haber, Columna FROM Movimientos ORDER BY rowid")),
              q("2026-03-20 20 80.00 19 ; 2026-03-20 3 1000.00 19 ; 2026-03-20 3 20.00 19"));
    // The list is built again from the balances.
    EXPECT_EQ(fila(0), (QStringList{"5001", "1", "Propietario 1", "-20.00", "0.00"}));
    EXPECT_EQ(item(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(pie(), (QStringList{"$ 0.00", "Total seleccionados: 0"}));
}

TEST_F(CobranzaMasiva, EnterPideUnMontoTrasOtroHastaQueUnoQuedaIgual)
{
    elegirEdificio(q("Torre Norte"));
    // EdificioLote matches the position in the combo, not the building's code 12.
    ASSERT_EQ(p().EdificioLote, 1);
    ASSERT_EQ(p().LVProp->topLevelItemCount(), 5);
    QTest::mouseClick(p().CheckBoxSeleccionarTodo, Qt::LeftButton);
    EXPECT_EQ(pie(), (QStringList{"$ 0.00", "Total seleccionados: 5"}));

    ui::ScriptedInput montos({q("10.5"), q("20"), q("1,234.10")});
    p().LVProp->setFocus();
    p().LVProp->setCurrentItem(item(0));
    QTest::keyClick(p().LVProp, Qt::Key_Return);
    QStringList preguntas;
    for (const ui::InputBox::Request &pedido : montos.requests())
        preguntas << pedido.prompt;
    // Three answers produce four questions: each changed amount moves on to the next row, and the
    // fourth, left unchanged, ends the chain with that row current. The total is 10.50 + 20.00 +
    // 1,234.10 = 1,264.60.
    EXPECT_EQ(preguntas, (QStringList{q("Monto: 12001 - 1 - Propietario 1"), q("Monto: 12002 - 2 - Propietario 2"),
                                      q("Monto: 12003 - 3B - Pérez"), q("Monto: 12004 - 4 - Propietario 4")}));
    EXPECT_EQ(p().LVProp->currentItem(), item(3));
    EXPECT_EQ(pie().at(0), q("$ 1,264.60"));

    // A building that does not round: "Redondear todo" rounds every amount up to whole pesos.
    EXPECT_FALSE(p().CheckBoxRedondear->isVisible());
    QMenu &entradas = menu(2);
    EXPECT_TRUE(p().Redondeartodo1->isEnabled());
    // The menu was opened on the third row, yet the entry acts on the whole list: 10.50 becomes
    // 11.00, 20.00 is already whole and 1,234.10 becomes 1,235.00, in all 1,266.00.
    clic(entradas, p().Redondeartodo1);
    EXPECT_EQ(item(2)->text(4), q("1,235.00"));
    EXPECT_EQ(item(0)->text(4), q("11.00"));
    EXPECT_EQ(item(1)->text(4), q("20.00"));
    EXPECT_EQ(pie().at(0), q("$ 1,266.00"));
    EXPECT_GE(p().LabelCobranzaTotal->contentsRect().width(),
              p().LabelCobranzaTotal->fontMetrics().horizontalAdvance(p().LabelCobranzaTotal->text()));
}

TEST_F(CobranzaMasiva, UnEdificioQueRedondeaMuestraLosMontosRedondeadosYNoRedondeaTodo)
{
    EXPECT_TRUE(dm.Database1->execute(q("UPDATE Edificio SET REDONDEO = 1, REDONDEOMINIMO = 0, REDONDEOTIPO = 0 WHERE COD = 5"), {}));
    dm.Edificios->refresh();
    cambiarSaldo({{q("SALDO_E"), 1000.40}, {q("SALDO_I"), 80}});
    // Leaving building 5 matters: its rows were listed before the balance and rounding changed,
    // and coming back builds them again.
    elegirEdificio(q("Torre Norte"));
    EXPECT_FALSE(p().btnAplicar->isEnabled());
    // Choosing back with the arrow keys waits for "Aplicar".
    p().CBEdificio->setFocus();
    QTest::keyClick(p().CBEdificio, Qt::Key_Up);
    EXPECT_TRUE(p().btnAplicar->isEnabled());
    EXPECT_TRUE(p().CheckBoxRedondear->isVisible());
    EXPECT_TRUE(p().CheckBoxRedondear->isChecked());
    // The rounding box already follows the building chosen, while the rows still belong to the one
    // applied last.
    EXPECT_EQ(fila(0).at(0), q("12001"));
    QTest::mouseClick(p().btnAplicar, Qt::LeftButton);
    EXPECT_FALSE(p().btnAplicar->isEnabled());
    // Only the amount to collect is rounded up; the balance column keeps 1,080.40.
    EXPECT_EQ(fila(0), (QStringList{"5001", "1", "Propietario 1", "1,080.40", "1,081.00"}));
    QMenu &entradas = menu(0);
    EXPECT_FALSE(p().Redondeartodo1->isEnabled());
    // No entry is clicked here that would close the popup.
    entradas.close();
    // Unchecked, the balances are collected as they are.
    QTest::mouseClick(p().CheckBoxRedondear, Qt::LeftButton);
    EXPECT_EQ(fila(0).at(4), q("1,080.40"));
}

TEST_F(CobranzaMasiva, UnaFilaIlegibleOUnPostFallidoNoAsientanNada)
{
    // Owner 5003 has no balance row: its row has no code.
    EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5003"), {}));
    // Building 5 is already the current one, but choosing it again in the popup still rebuilds the
    // list, which now shows the missing balance.
    elegirEdificio(q("Consorcio de prueba"));
    ASSERT_EQ(fila(2).at(0), QString());
    marcar(0);
    marcar(2);
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(p().btnAceptarLote, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text,
                  q("Error: el propietario Propietario 3 - 3 no tiene saldos. No se registró ningún cobro."));
    }
    // Counts cannot be negative, so a sum of zero proves both tables empty. Row 0 was collectable
    // and still was not posted: one bad row stops the batch.
    EXPECT_EQ(filas("Movimientos") + filas("CtaCte"), 0);
    EXPECT_EQ(saldos(5001), q("0:1000.00|80.00|0.00 ; 1:0.00|0.00|0.00"));
    EXPECT_EQ(pie(), (QStringList{"$ 1,080.00", "Total seleccionados: 2"}));

    // Two owners, and the fourth post fails: neither payment stays.
    marcar(2);
    // Row 2 was toggled a second time just above, which unmarks it, so the batch is now rows 0 and
    // 1.
    marcar(1);
    ui::ScriptedInput montos({q("50")});
    dobleClic(1);
    // Failing at the fourth post lets three succeed first, so there is something to undo.
    fallarEnPost(4);
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(p().btnAceptarLote, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    }
    EXPECT_EQ(filas("Movimientos") + filas("CtaCte"), 0);
    EXPECT_EQ(saldos(5001), q("0:1000.00|80.00|0.00 ; 1:0.00|0.00|0.00"));
    EXPECT_EQ(saldos(5002), q("0:0.00|0.00|0.00 ; 1:0.00|0.00|0.00"));
    // The amount typed survives the failure, so the clerk can accept again without retyping it.
    EXPECT_EQ(fila(1).at(4), q("50.00"));
}

} // namespace
