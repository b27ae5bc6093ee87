#include "quor/accounting/cartera/TFormBuscarCheques.h"

#include "tests/quor/accounting/cartera/CajaDePrueba.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/VentanaActiva.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The widths of the columns in view, and the room the grid leaves empty to their right.
int ColumnasVisibles(const QTableWidget &grilla)
{
    int ancho = 0;
    for (int c = 0; c < grilla.columnCount(); ++c)
        if (!grilla.isColumnHidden(c))
            ancho += grilla.columnWidth(c);
    return ancho;
}

} // namespace

// "TODOS" at the window's own size and when the person widens it: every date, amount and
// concept reads whole and in view, and the grid keeps no empty room while it has a column to
// give it to.
TEST(TFormBuscarCheques, EveryResultReadsWholeAndTheConceptTakesTheRoomLeft)
{
    CajaDePrueba c;
    AgregarFila(c.dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"FECHA", QDate(2026, 2, 20)}, {"COD", 5012},
                            {"NOMBRE", q("Propietario 12")}, {"CONCEPTO", q("Recibo 1234 - Propietario 12 (U.12) expensas febrero")},
                            {"MONTO_IN", 125000.5}, {"CHEQUE", true}, {"NUMERO", q("00012345")}, {"BANCO", q("Banco de la Nación")},
                            {"FECHA_CH", QDate(2026, 2, 28)}, {"COBRADO", false}, {"GASTO_COD", 45}});
    c.cheque(5, 1234567.89, 0, 0, 0);
    TFormBuscarCheques ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&ventana));
    QTest::keyClicks(ventana.EditBuscar, q("TODOS"));
    ASSERT_EQ(ventana.LabelResultado->text(), q("Se encontraron 2 registros."));
    for (const QSize tamano : {ventana.size(), QSize(1300, 700)}) {
        SCOPED_TRACE(tamano.width());
        ventana.resize(tamano);
        QApplication::processEvents();
        EsperarCeldasEnterasDeLaVista(*ventana.DBGrid1);
        for (int c = 0; c < ventana.DBGrid1->columnCount(); ++c)
            EXPECT_GE(ventana.DBGrid1->columnWidth(c), ventana.DBGrid1->horizontalHeader()->sectionSizeHint(c))
                << ventana.DBGrid1->horizontalHeaderItem(c)->text().toStdString();
        EXPECT_GE(ColumnasVisibles(*ventana.DBGrid1), ventana.DBGrid1->viewport()->width());
        // Every column in view: the amount is not behind a scroll bar.
        EXPECT_FALSE(ventana.DBGrid1->horizontalScrollBar()->isVisible());
    }
}
