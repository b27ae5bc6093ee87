/*
 * Covers moving old data to the historical tables and looking at it afterwards. Two windows take a
 * cut-off date, list or count what is older, and move it when the user goes ahead; a third shows
 * archived vouchers. Every test creates records on both sides of the cut-off, so that it can tell
 * moved rows from those that must stay. The viewer's test archives through ArchivarGastos directly
 * and needs no archiving window.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/archivo/ArchivoDeGastos.h"
#include "quor/liquidation/ventanascargos/TFormComprobantesHistoricos.h"
#include "quor/liquidation/ventanascargos/TFormGastosHistoricos.h"
#include "platform/ui/DBGrid.h"
#include "quor/liquidation/ventanascargos/TFormHistoricos.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class VentanasDeArchivo : public PlanillaDePrueba
{
protected:
    int filas(const char *tabla)
    {
        // The table name is inserted into the SQL text as it comes, since an identifier cannot be
        // a bound value. Pass only literal table names.
        return dm.Database1->scalar(q("SELECT COUNT(*) FROM %1").arg(q(tabla)))->toInt();
    }
};

TEST_F(VentanasDeArchivo, ArchivarPlanillasListaMueveYCuenta)
{
    // Sheet 1 is dated before the 2025 cut-off and sheet 2 after it, each with one line. Exactly
    // one definition and one line should therefore move, and one of each remain.
    hoja(1, 0, {{q("FECHA"), QDate(2022, 3, 1)}, {q("DESCRIPCIO"), q("Febrero 2022")}, {q("NOMBRE"), q("Ordinarias")}});
    hoja(2, 0, {{q("FECHA"), QDate(2026, 3, 1)}});
    linea(1, 1, 5, 10);
    linea(2, 1, 5, 10);
    TFormHistoricos v;
    v.show();
    v.DateTimePicker1->setDate(QDate(2025, 1, 1));
    v.SpeedButton1->click();
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 1);
    const QTreeWidgetItem &fila = *v.ListView1->topLevelItem(0);
    // The columns are building, description, sheet number and sheet name.
    EXPECT_EQ((QStringList{fila.text(0), fila.text(1), fila.text(2), fila.text(3)}),
              (QStringList{q("5"), q("Febrero 2022"), q("1"), q("Ordinarias")}));
    EXPECT_EQ(v.StatusBar1->currentMessage(), q("Registros: 1"));

    {
        ui::ScriptedAnswers respuestas;
        v.BitBtn1->click();
        // The first message warns that the operation may take minutes and the second gives the
        // counts. Liquidaciones is 0 because the test created none.
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_TRUE(respuestas.messages().first().text.startsWith(q("Esta operación puede tardar varios minutos")));
        EXPECT_EQ(respuestas.last().text, q("Se movieron los siguientes registros a \"Históricos\":\r\r"
                                            "Definiciones de expensas: 1\rPlanillas de gastos: 1\rLiquidaciones: 0"));
    }
    EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(filas("CtaEdificio"), 1);
    EXPECT_EQ(filas("Planillas"), 1);

    // A second "Archivar" with the list empty does nothing.
    ui::ScriptedAnswers respuestas;
    v.BitBtn1->click();
    EXPECT_TRUE(respuestas.messages().isEmpty());
}

TEST_F(VentanasDeArchivo, ArchivarComprobantesCuentaPreguntaYMueve)
{
    // One voucher lies on each side of the 2025 cut-off. Against 2020 the count is 0 and archiving
    // stays disabled; against 2025 it is 1 and the button comes on.
    for (const QDate &fecha : {QDate(2021, 1, 1), QDate(2026, 1, 1)})
        Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("FECHA"), fecha}});
    TFormGastosHistoricos v;
    v.show();
    EXPECT_FALSE(v.BtnArchivar->isEnabled());
    v.DateTimePicker1->setDate(QDate(2020, 1, 1));
    v.SpeedButton1->click();
    EXPECT_EQ(v.LabelCantidad->text(), q("0"));
    EXPECT_FALSE(v.BtnArchivar->isEnabled());

    v.DateTimePicker1->setDate(QDate(2025, 1, 1));
    v.SpeedButton1->click();
    EXPECT_EQ(v.LabelCantidad->text(), q("1"));
    ASSERT_TRUE(v.BtnArchivar->isEnabled());
    {
        // Answering No must end the matter: a single message, no summary, and GastosOld still
        // empty.
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        v.BtnArchivar->click();
        EXPECT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.endsWith(q("\r\r¿Desea proceder ahora?")));
    }
    EXPECT_EQ(filas("GastosOld"), 0);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnArchivar->click();
    EXPECT_EQ(respuestas.last().text, q("Se movieron 1 registros a \"Gastos históricos\""));
    EXPECT_EQ(filas("Gastos"), 1);
    EXPECT_EQ(filas("GastosOld"), 1);
    // After the move nothing is left to archive for that date, so the button goes off again until
    // a new count.
    EXPECT_FALSE(v.BtnArchivar->isEnabled());
}

TEST_F(VentanasDeArchivo, ElVisorMuestraLosComprobantesArchivados)
{
    {
        // The empty viewer lives in its own block, so it is gone before the vouchers are added and
        // a new one reads the archive.
        TFormComprobantesHistoricos vacio;
        vacio.show();
        EXPECT_TRUE(vacio.PanelNoHay->isVisible());
    }
    Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("FECHA"), QDate(2021, 1, 1)}, {q("PROVEEDOR"), 101}, {q("RUBRO"), 2},
                        {q("COMPROBANT"), q("F")}, {q("LETRA"), q("b")}, {q("PV"), 3}, {q("NUMERO"), 1234},
                        {q("DESC1"), q("Pintura")}, {q("DESC2"), q("del hall")}, {q("IMPORTE"), 1500.5},
                        {q("PAGADO"), true}});
    Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("FECHA"), QDate(2026, 1, 1)}});
    // Only the 2021 voucher is older than the cut-off, so the viewer must show one row although
    // two were created.
    ArchivarGastos(dm, QDate(2025, 1, 1));
    TFormComprobantesHistoricos v;
    v.show();
    EXPECT_FALSE(v.PanelNoHay->isVisible());
    ASSERT_EQ(v.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(v.DBGrid1->cellText(0, 1), q("01/01/2021"));
    EXPECT_EQ(v.DBTextRef->text(), q("1"));
    EXPECT_EQ(v.DBTextProveedor->text(), q("Proveedor de prueba"));
    EXPECT_EQ(v.DBTextRubro->text(), q("MANTENIMIENTO"));
    EXPECT_EQ(v.DBTextEdificio->text(), q("Consorcio de prueba"));
    // The voucher number is composed from four fields: type F, letter "b" in capitals, point of
    // sale 3 padded to four digits and number 1234 padded to eight.
    EXPECT_EQ(v.DBTextComprobante->text(), q("F B 0003-00001234"));
    EXPECT_EQ(v.DBTextDescripcion->text(), q("Pintura\ndel hall"));
    EXPECT_EQ(v.DBTextImporte->text(), q("1,500.50"));
    EXPECT_EQ(v.DBTextPagada->text(), q("Si"));
    // LIQUIDADO was never set on this voucher, and the viewer shows that as "No".
    EXPECT_EQ(v.DBTextLiquidada->text(), q("No"));
}

} // namespace
