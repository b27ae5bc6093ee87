/*
 * Plays the sale of foreign notes and the upkeep of the currency list through the real windows,
 * with simulated clicks and keys, then counts rows in the test database to see what was written.
 * The sale tests put notes in the cash with a description that carries their purchase rate, open
 * the selling dialog from the window and accept a sale rate there. What reaches Movimientos is the
 * exchange difference alone, while the notes are marked as cashed in Caja. Refusals are checked
 * from both sides: the message told, and the tables left without a new row.
 */
#include "quor/accounting/cartera/TFormDivisas.h"
#include "quor/accounting/cartera/TFormVenderDivisas.h"
#include "quor/accounting/cartera/TFormVerDivisas.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/quor/accounting/cartera/DialogoModal.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The purchase rate travels in this text: 100 notes for 35000 make 350.00 each, the figure the
// dialog shows as its purchase rate.
const char *const DolaresA350 = "DOLAR100=$35000 (DOLAR1 = $ 350.00)";

// What the dialog showed at two moments: the purchase rate and value as it opened, the difference
// and its colour after the last of the trial rates, before the final rate is typed.
struct Venta {
    QString compra, valorDeCompra, diferencia, color;
};

// Sells the amount under the cursor: types `tasas` in turn (each computed with Enter), reads
// the dialog, then types `final` and accepts.
Venta Vender(TFormVerDivisas &ventana, const QString &final, const QStringList &tasas = {})
{
    Venta vista;
    ConDialogo([&] { QTest::mouseClick(ventana.BtnVender, Qt::LeftButton); }, [&] {
        // The dialog exists only once the click in the first callable has opened it, so its global
        // pointer is read here and not before.
        TFormVenderDivisas &dialogo = *FormVenderDivisas;
        vista.compra = dialogo.EditCotiz1->text();
        vista.valorDeCompra = dialogo.EditImporte1->text();
        for (const QString &tasa : tasas) {
            // Typed keys add to the text already there, so the edit is emptied before each rate.
            dialogo.EditCotiz2->clear();
            QTest::keyClicks(dialogo.EditCotiz2, tasa);
            QTest::keyClick(dialogo.EditCotiz2, Qt::Key_Return);
        }
        // Read before the final rate goes in. With no trial rates no Enter has been pressed, and
        // the label still shows what the dialog opened with.
        vista.diferencia = dialogo.LabelDif->text();
        vista.color = dialogo.LabelDif->palette().color(QPalette::WindowText).name();
        dialogo.EditCotiz2->clear();
        // No Enter follows this rate, so accepting has to take it from the edit itself and not
        // from an earlier computation.
        QTest::keyClicks(dialogo.EditCotiz2, final);
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    return vista;
}

} // namespace

TEST(TFormVerDivisas, SellingBooksTheExchangeDifferenceAndTakesTheNotesOut)
{
    CajaDePrueba c;
    c.divisa(100, q(DolaresA350));
    c.cheque(5, 500, 0, 0, 0);
    const sys::Clock::Override ahora(QDateTime(QDate(2026, 5, 21), QTime(15, 0)));
    TFormVerDivisas ventana;
    ventana.show();
    // The cheque added above must not appear here: the window lists just the notes.
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(ventana.DBGrid1->cellText(0, 6), q("100.00"));
    EXPECT_TRUE(ventana.BtnVender->isEnabled());

    // A loss shows in red; the sale at the purchase rate writes nothing and keeps the notes.
    {
        ui::ScriptedAnswers respuestas;
        // The second trial rate replaces the first: 100 x (340 - 350) = -1,000.00, in red. The
        // sale is then accepted at 350, where the difference is 100 x (350 - 350) = 0.
        const Venta vista = Vender(ventana, q("350"), {q("360"), q("340")});
        EXPECT_EQ(vista.compra, q("350.00"));
        EXPECT_EQ(vista.valorDeCompra, q("35,000.00"));
        EXPECT_EQ(vista.diferencia, q("$ -1,000.00"));
        EXPECT_EQ(vista.color, QColor(Qt::red).name());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("No hay nada que registrar."));
    }
    // The condition holds for any row, so a count of 0 means the table is empty.
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    ASSERT_EQ(ventana.DBGrid1->rowCountShown(), 1);

    // The dialog opens cleared, and what is booked is the rate typed for this sale.
    const Venta vista = Vender(ventana, q("360"));
    // The previous dialog ended on a loss of 1,000.00; a zero here shows that nothing of it was
    // carried over.
    EXPECT_EQ(vista.diferencia, q("$ 0.00"));
    // 100 x (360 - 350) = 1000, a gain, so it goes to Haber and Debe stays null. Subcuenta 25 is
    // the exchange difference rubro that the next test deletes.
    EXPECT_EQ(c.contar("Movimientos", "Haber = 1000 AND Debe IS NULL AND Subcuenta = 25 AND Cuenta = 1 AND Edificio = 5 AND Periodo = 1"), 1);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0 AND DIVISA = 2"), 1);
    EXPECT_TRUE(ventana.PanelVacio->isVisible());
    EXPECT_FALSE(ventana.BtnVender->isEnabled());
    ventana.hide();
    // Caja belongs to the data module and outlives the window, so the window's filter must go when
    // it hides.
    EXPECT_FALSE(c.dm.Caja->isFiltered());
}

// The two refusals end differently: an unreadable rate leaves the window open, a missing rubro
// hides it. The notes are still unreadable in the second attempt, yet the one message is about the
// rubro, so that check comes first.
TEST(TFormVerDivisas, NoSaleWithoutTheExchangeRubroOrAReadableRate)
{
    CajaDePrueba c;
    c.divisa(100, q("Billetes sin cotización"));
    TFormVerDivisas ventana;
    ventana.show();
    {
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(ventana.BtnVender, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Error en cotización.\r(No se puede registrar el cambio)"));
        EXPECT_TRUE(ventana.isVisible());
    }
    Ejecutar(c.dm.Rubros, q("DELETE FROM Rubros WHERE CODIGO = 25"));
    // The row was deleted by a direct statement, so the open table has to be read again to notice
    // it.
    c.dm.Rubros->refresh();
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(ventana.BtnVender, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Falta la definición de la cuenta \"DIFERENCIA DE CAMBIO\".\r"));
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(c.contar("Movimientos", "1 = 1"), 0);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0"), 0);
}

// "Aceptar" with no sale rate, one that is no amount, or one of nothing or less (the notes sold for
// nothing, their whole value booked as a loss), says why and keeps the dialog with the text and the
// focus on the rate; the rate mended is the one booked.
TEST(TFormVerDivisas, AnEmptyOrUnreadableSaleRateIsToldAndKeptForMending)
{
    CajaDePrueba c;
    c.divisa(100, q(DolaresA350));
    TFormVerDivisas ventana;
    ventana.show();
    ConDialogo([&] { QTest::mouseClick(ventana.BtnVender, Qt::LeftButton); }, [&] {
        TFormVenderDivisas &dialogo = *FormVenderDivisas;
        // The comma case is refused and not converted, and its message offers the same amount
        // written with a point.
        const std::pair<const char *, const char *> casos[] = {
            {"", "Ingrese la cotización de venta."},
            {"36o", "\"36o\" no es un importe válido."},
            {"360,5", "'360,5': el separador decimal es el punto (360.5)."},
            {"0", "El importe debe ser mayor que cero."},
            {"-360", "El importe debe ser mayor que cero."},
        };
        // The cases share one open dialog, so each refusal must leave it ready for the next
        // attempt.
        for (const auto &[tasa, dicho] : casos) {
            SCOPED_TRACE(tasa);
            dialogo.EditCotiz2->clear();
            QTest::keyClicks(dialogo.EditCotiz2, q(tasa));
            ui::ScriptedAnswers respuestas;
            QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text, q(dicho));
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(dialogo.EditCotiz2->text(), q(tasa));
            EXPECT_EQ(dialogo.focusWidget(), dialogo.EditCotiz2);
            // Counts cannot be negative, so a sum of 0 means that neither table was touched.
            EXPECT_EQ(c.contar("Movimientos", "1 = 1") + c.contar("Caja", "COBRADO <> 0"), 0);
        }
        dialogo.EditCotiz2->clear();
        QTest::keyClicks(dialogo.EditCotiz2, q("360"));
        QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(c.contar("Movimientos", "Haber = 1000 AND Debe IS NULL AND Subcuenta = 25"), 1);
    EXPECT_EQ(c.contar("Caja", "COBRADO <> 0 AND DIVISA = 2"), 1);
}

// With codes 1 to 3 and the cursor on the first row, the new code must be 3 + 1 = 4, not one taken
// from the current row.
TEST(TFormDivisas, ANewCurrencyTakesTheLastCodePlusOneWhereverTheCursorIs)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    for (auto [codigo, nombre] : {std::pair{1, "PESO"}, {2, "DOLAR"}, {3, "EURO"}})
        AgregarFila(dm.Divisas, {{"CODIGO", codigo}, {"COEF", codigo}, {"DESCRIPCIO", q(nombre)}});
    TFormDivisas ventana;
    ventana.show();
    ventana.activateWindow();
    // Simulated keys depend on the focus, so the test waits for the window to be active before
    // pressing any.
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    ASSERT_TRUE(ventana.DBGrid1->goToRow(0));
    QTest::keyClick(ventana.DBGrid1, Qt::Key_Insert);
    // The code is already there while the new row is still being edited, before Enter posts it.
    EXPECT_EQ(dm.Divisas->fieldByName(q("CODIGO"))->asInteger(), 4);
    dm.Divisas->fieldByName(q("DESCRIPCIO"))->setValue(q("REAL"));
    QTest::keyClick(ventana.DBGrid1, Qt::Key_Return);
    QTest::mouseClick(ventana.BtnCerrar, Qt::LeftButton);
    EXPECT_EQ(Contar(dm.Divisas, q("Divisas"), q("CODIGO = 4 AND DESCRIPCIO = 'REAL'")), 1);

    ventana.show();
    ASSERT_TRUE(ventana.DBGrid1->goToRow(1));
    // The answer must be in place before the click, because the deletion asks for confirmation.
    // Row 1, counting from zero, is the currency with code 2.
    ui::ScriptedAnswers si({ui::Answer::Yes});
    QTest::mouseClick(ventana.BtnBorrar, Qt::LeftButton);
    ASSERT_EQ(si.messages().size(), 1);
    EXPECT_EQ(si.last().text, q("¿Está seguro de querer borrar este registro?"));
    EXPECT_EQ(Contar(dm.Divisas, q("Divisas"), q("CODIGO = 2")), 0);
}
