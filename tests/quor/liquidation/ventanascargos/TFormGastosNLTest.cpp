/*
 * Checks the window that lists vouchers not yet liquidated and copies the marked ones to the
 * expense sheet. The fixture creates vouchers that should and should not be listed, selects the
 * sheet and only then builds the window. Marks are stored in the Gastos table, so tests look at
 * the grid, the total label and the database together. A last test covers the option boxes, whose
 * state lives in global variables shared by the whole process.
 */
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanascargos/TFormGastosNL.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Sheet 1 of building 5 (voucher columns 1 "Ordinarias" and 2 "B") with two vouchers of account
// 0, one of account 1 and one already liquidated.
class VentanaGastosNL : public PlanillaDePrueba
{
protected:
    VentanaGastosNL()
    {
        EXPECT_TRUE(dm.Edificios->edit());
        dm.Edificios->fieldByName(q("COL_DESC1"))->setValue(q("Ordinarias"));
        dm.Edificios->fieldByName(q("COL_DESC2"))->setValue(q("B"));
        EXPECT_TRUE(dm.Edificios->post());
        // The first two vouchers are the ones the window should list, adding up to 1334.5. The
        // third differs in its account and the fourth in being liquidated, so each tests one
        // exclusion.
        gasto(0, 1234.5, q("Abono mensual"), false);
        gasto(0, 100, q("Lamparas"), false);
        gasto(1, 999, q("Otra cuenta"), false);
        gasto(0, 5, q("Ya liquidado"), true);
        hoja(1);
        // Built last, so the window finds the column names, the vouchers and the sheet already in
        // place.
        ventana_ = std::make_unique<TFormGastosNL>();
    }
    ~VentanaGastosNL() override { ventana_->close(); }

    void gasto(int cuenta, double importe, const QString &texto, bool liquidado)
    {
        Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("CUENTA"), cuenta}, {q("RUBRO"), 1}, {q("IMPORTE"), importe},
                            {q("COLUMNA"), 1}, {q("DESC1"), texto}, {q("LIQUIDADO"), liquidado}, {q("PROVEEDOR"), 101},
                            {q("FECHA"), QDate(2026, 3, 10)}});
    }

    void dobleClick(int fila)
    {
        ui::DBGrid &g = *ventana_->DBGrid2;
        const QRect celda = g.visualRect(g.model()->index(fila, 2));
        // A real double click begins with an ordinary press and release, which also makes the row
        // current. QTest::mouseDClick on its own would leave the test depending on whichever row
        // was current before.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, celda.center());
    }

    std::unique_ptr<TFormGastosNL> ventana_;
};

TEST_F(VentanaGastosNL, MuestraLosPendientesDeLaCuentaYLosMandaALaPlanilla)
{
    TFormGastosNL &v = *ventana_;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    ui::DBGrid &g = *v.DBGrid2;
    ASSERT_EQ(g.rowCountShown(), 2);
    EXPECT_FALSE(v.PanelNoHay->isVisible());
    EXPECT_TRUE(v.BtnEnviar->isEnabled());
    EXPECT_EQ(v.DBTextNombre->text(), q("Consorcio de prueba"));
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    // What the user reads: the date and the amount whole in their columns.
    EXPECT_EQ(g.cellText(0, 1), q("10/03/2026"));
    EXPECT_EQ(g.cellText(0, 7), q("1,234.50"));
    // Compares the column width with the pixels the text needs in the grid's own font, so the
    // check holds whatever font the platform supplies.
    for (int c : {1, 7})
        EXPECT_GE(g.columnWidth(c), g.fontMetrics().horizontalAdvance(g.cellText(0, c))) << c;

    // A double click flips the mark of the row: "Si" the first time and "No" the second. With only
    // row 1 marked, the total is 100.00.
    dobleClick(1);
    EXPECT_EQ(g.cellText(1, 0), q("Si"));
    v.SpeedButton1->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 100.00"));
    dobleClick(1);
    EXPECT_EQ(g.cellText(1, 0), q("No"));

    {
        ui::ScriptedAnswers respuestas;
        // Both rows are unmarked at this point, so marking all reports 2 and the total becomes
        // 1234.50 + 100.00 = 1,334.50.
        v.LabelSeleccionar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Se marcaron 2 registros."));
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,334.50"));
    }
    ui::ScriptedAnswers respuestas;
    v.BtnEnviar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Se copiaron 2 gastos nuevos en la planilla de gastos."));
    EXPECT_FALSE(v.isVisible());
    // REF > 0 restricts the count to sheet lines that refer to a voucher.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Planillas WHERE NUMERO = 1 AND REF > 0")), 2);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT SUM(COL1) FROM Planillas WHERE NUMERO = 1")), 1334.5);
    // The vouchers keep their marks and stay to liquidate until the sheet is accepted.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Gastos WHERE MARCADO AND NOT LIQUIDADO")), 2);
    // The filter the window needs for its list must not remain on the shared table after it
    // closes.
    EXPECT_FALSE(dm.Gastos->isFiltered());
}

TEST_F(VentanaGastosNL, QuitarYNoMostrarDejanLaListaVaciaYElEnvioApagado)
{
    TFormGastosNL &v = *ventana_;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    {
        ui::ScriptedAnswers respuestas;
        v.LabelSeleccionar->click();
    }
    v.Label6->click();
    EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Gastos WHERE MARCADO")), 0);
    {
        ui::ScriptedAnswers respuestas;
        // Sending with nothing marked copies nothing and, unlike a successful send, leaves the
        // window open.
        v.BtnEnviar->click();
        EXPECT_EQ(respuestas.last().text, q("No se copió ningún gasto en la planilla de gastos."));
        EXPECT_TRUE(v.isVisible());
    }
    // Each trigger hides one voucher from the list, so two are needed to empty it. The empty
    // notice and the disabled send button must follow.
    v.Nomostrarenestalista1->trigger();
    v.Nomostrarenestalista1->trigger();
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 0);
    EXPECT_TRUE(v.PanelNoHay->isVisible());
    EXPECT_FALSE(v.BtnEnviar->isEnabled());
}

TEST_F(VentanaGastosNL, LasOpcionesNacenDelArchivoDeConfiguracionYVuelvenAEl)
{
    // The options are process-wide globals, so their values are saved here and put back at the
    // end. The checks in between are EXPECT and not ASSERT, because an ASSERT that failed would
    // return before the restore and alter later tests.
    const bool iram = GastosNLIRAM, cuit = GastosNLCUITProveedor;
    GastosNLIRAM = false;
    GastosNLCUITProveedor = true;
    TFormGastosNL v;
    EXPECT_FALSE(v.IRAM->isChecked());
    EXPECT_TRUE(v.CBCUIT->isChecked());
    // The supplier's CUIT option keeps its tick but cannot be changed while IRAM is off; turning
    // IRAM on enables it.
    EXPECT_FALSE(v.CBCUIT->isEnabled());
    v.IRAM->click();
    EXPECT_TRUE(v.CBCUIT->isEnabled());
    EXPECT_TRUE(v.CBDireccion->isEnabled());
    EXPECT_TRUE(GastosNLIRAM);
    v.CBCUIT->click();
    EXPECT_FALSE(GastosNLCUITProveedor);
    GastosNLIRAM = iram;
    GastosNLCUITProveedor = cuit;
}

} // namespace
