/*
 * Drives the expense composition window through its own buttons and checks both what it shows and
 * what it writes to the database. The fixture opens the window over the collection data of its
 * base class. Tests pick a row, optionally type an amount, and accept, cancel, edit or delete.
 * Each accepted amount must move three things together: the total on screen, the owner's G
 * balance, and the rows in Movimientos and CtaCte. Closing through Label7 hands the outcome back
 * in Resultado and Total.
 */
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"
#include "tests/quor/liquidation/CobranzaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class VentanaComposicion : public CobranzaDePrueba
{
protected:
    VentanaComposicion()
    {
        v.Cobranza = {QDate(2026, 3, 9), 9};
        mostrar();
    }
    // The button rule follows the active window, as the desk's window is.
    void mostrar()
    {
        v.show();
        v.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }
    ~VentanaComposicion() override { v.close(); }

    // Clicks the item on row `fila` and "Agregar".
    void agregar(int fila)
    {
        // The click makes the row current before BtnAgregar acts on it. It goes to the viewport
        // because visualRect gives viewport coordinates.
        const QRect celda = v.DBGrid1->visualRect(v.DBGrid1->model()->index(fila, 1));
        QTest::mouseClick(v.DBGrid1->viewport(), Qt::LeftButton, {}, celda.center());
        v.BtnAgregar->click();
    }
    void escribirImporte(const char *importe)
    {
        // The field arrives filled with the item's whole pending amount, so without selectAll the
        // typed digits would mix with it.
        v.EditImporte->selectAll();
        QTest::keyClicks(v.EditImporte, q(importe));
    }

    TFormComposicionGastos v;
};

// Luz is worth 40 and Cochera 60, which make up the starting balance of 100. Paying 35.5 of Luz
// leaves 64.5, and accepting Cochera untouched takes its full 60, so the total is 95.5 and the
// balance 4.5.
TEST_F(VentanaComposicion, CadaGastoAceptadoSumaAlTotalYAlResultado)
{
    EXPECT_FALSE(v.PanelVacio->isVisible());
    EXPECT_EQ(v.DBGrid1->cellText(0, 1), q("Luz"));
    EXPECT_EQ(v.DBGrid1->cellText(1, 0), q("01/02/2026"));
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    EXPECT_FALSE(v.Panel1->isEnabled());

    agregar(0);
    EXPECT_TRUE(v.Panel1->isEnabled());
    EXPECT_TRUE(v.BtnAceptar->isEnabled());
    EXPECT_FALSE(v.BtnAgregar->isEnabled());
    EXPECT_EQ(v.EditDetalle->text(), q("RGP: Luz - Propietario 1 (1)"));
    EXPECT_EQ(v.CBRubro->currentText(), q("MANTENIMIENTO"));
    EXPECT_EQ(v.CBCuenta->currentText(), q("Expensas comunes"));
    escribirImporte("35.5");
    v.BtnAceptar->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 35.50"));
    EXPECT_DOUBLE_EQ(saldoG(), 64.5);
    EXPECT_FALSE(v.Panel1->isEnabled());

    agregar(1);
    v.BtnAceptar->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 95.50"));
    // The 9 given in Cobranza by the fixture has to reach the movement's Subcuenta.
    EXPECT_EQ(valor(q("SELECT Subcuenta FROM Movimientos WHERE Detalle LIKE 'RGP: Cochera%'")).toInt(), 9);
    // Each payment row carries the running balance after it: 100 - 35.5 = 64.5, then 64.5 - 60 =
    // 4.5.
    EXPECT_EQ(valor(q("SELECT GROUP_CONCAT(GASTOS_S) FROM CtaCte WHERE GASTOS_H > 0")).toString(), q("64.5,4.5"));
    v.Label7->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.Resultado, q("Luz, Cochera"));
    EXPECT_DOUBLE_EQ(v.Total, 95.5);
    EXPECT_FALSE(dm.Accounts->isFiltered());
}

TEST_F(VentanaComposicion, UnImporteEnCeroNoSeIncluye)
{
    agregar(0);
    escribirImporte("0");
    ui::ScriptedAnswers respuestas;
    v.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se incluirán importes en cero."));
    EXPECT_EQ(filas("Movimientos"), 0);
    // The two CtaCte rows are the pending items themselves; a third would mean the refused payment
    // was written.
    EXPECT_EQ(filas("CtaCte"), 2);
    EXPECT_DOUBLE_EQ(saldoG(), 100);
    EXPECT_TRUE(v.BtnAceptar->isEnabled()); // still open for a right amount
    v.BtnCancelar->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    EXPECT_EQ(v.Resultado, QString());
}

TEST_F(VentanaComposicion, EditarYBorrarDevuelvenLoSaldado)
{
    agregar(0);
    v.BtnAceptar->click();
    ASSERT_DOUBLE_EQ(saldoG(), 60);

    // Editing takes the item out of the total until it is accepted or cancelled, hence 0.00 here
    // and 40.00 again after the cancel.
    v.BtnEditar->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    v.BtnCancelar->click(); // cancelling the edit keeps the item as accepted
    EXPECT_EQ(v.LabelTotal->text(), q("$ 40.00"));

    v.BtnEditar->click();
    escribirImporte("25");
    v.BtnAceptar->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 25.00"));
    EXPECT_DOUBLE_EQ(saldoG(), 75);
    // A single row with 25.0 shows that the edit replaced the earlier payment of 40 and did not
    // add a second one.
    EXPECT_EQ(valor(q("SELECT GROUP_CONCAT(GASTOS_H) FROM CtaCte WHERE GASTOS_H > 0")).toString(), q("25.0"));

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnBorrar->click();
    EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar este registro?"));
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    EXPECT_DOUBLE_EQ(saldoG(), 100);
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), 2);
    v.Label7->click();
    EXPECT_EQ(v.Resultado, QString());
}

TEST_F(VentanaComposicion, SinGastosLaVistaLoDice)
{
    v.close();
    // The window is closed, filtered to an owner with no pending items and shown again, so the
    // empty notice is worked out on showing.
    ASSERT_TRUE(dm.CtaCte2->setFilter(q("Propietari = 5002")));
    mostrar();
    EXPECT_TRUE(v.PanelVacio->isVisible());
    v.BtnAgregar->click();
    EXPECT_EQ(dm.Movimientos->state(), db::Table::State::Browse);
}

} // namespace
