/*
 * Runs the operations on a building's expense sheets against a test database: totals, creating,
 * renumbering and deleting sheets, inserting and dropping lines, control numbers, fixed concepts
 * and the accounting period. A test builds its sheet with hoja and linea, calls the operation, and
 * reads the result from the current row of the datasets in dm. That current row is shared state:
 * operations such as InsertarLinea start from it, and valor reads from it, so irALinea has to come
 * before either when another line is meant. Some checks count rows with SQL instead, to see what
 * the tables hold.
 */
#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/planilla/CambiosDePlanilla.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/RubrosDePlanilla.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"
#include "tests/LecturaQueFalla.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"
#include "tests/NoticesTold.h"

namespace {

// The literals are UTF-8, and fromUtf8 keeps accented letters such as the ú of "número" whole when
// they are compared with stored texts or messages.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Planillas = PlanillaDePrueba;

// Form data for a sheet, where tipo also picks the name. numero is not filled in here, so a test
// that renumbers a sheet sets it itself. The description matters beyond its text, because
// NuevaPlanilla looks for the period in it.
DatosDePlanilla Datos(int tipo, int cuenta, const QString &descripcion = q("Marzo 2026"))
{
    DatosDePlanilla datos;
    datos.tipo = tipo;
    datos.cuenta = cuenta;
    datos.nombre = tipo == 0 ? q("Expensas Ordinarias") : q("Expensas Extraordinarias");
    datos.descripcion = descripcion;
    datos.periodo = q("01/03/2026 al 31/03/2026");
    datos.fecha = QDate(2026, 4, 1);
    datos.vence = QDate(2026, 4, 11);
    datos.vence2 = QDate(2026, 4, 18);
    return datos;
}

} // namespace

// The 500 and 777 typed in subtotal lines must not reach the totals: COL1 is 10 + 20 + 1.25 =
// 31.25. With the 0.3 of COL2 the sheet comes to 31.55, so the 99 in COL3 stays out of TOTAL. Each
// subtotal is rewritten with the sum of its own rubro: 0, 30 and 1.25.
TEST_F(Planillas, LosTotalesSumanEnDiezmilesimosYLosSubtotalesNoCuentan)
{
    hoja(1);
    // A subtotal first (nothing before it), two rubros each closed by its subtotal, and 0.1 + 0.2
    // in the second column.
    linea(1, 1, 0, 0, {{q("SUBTOTAL"), true}, {q("COL1"), 500.0}});
    linea(1, 2, 5, 10, {{q("COL2"), 0.1}});
    linea(1, 2, 10, 20, {{q("COL2"), 0.2}, {q("COL3"), 99.0}});
    linea(1, 2, 99999, 777, {{q("SUBTOTAL"), true}});
    linea(1, 3, 5, 1.25);
    linea(1, 3, 99999, 0, {{q("SUBTOTAL"), true}});
    // Placed in the middle of the sheet on purpose: the calculation has to visit other lines and
    // come back to this one.
    ASSERT_TRUE(irALinea(2, 10));

    CalcularTotales(dm, ColumnasDelEdificio(dm));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), 10); // the current line stays
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "TOTAL_COL1").toDouble(), 31.25);
    // EXPECT_EQ and not EXPECT_DOUBLE_EQ, which tolerates a few units in the last place and would
    // accept the plain double sum. Added in ten-thousandths it is 1000 + 2000 = 3000, which is 0.3
    // exactly.
    EXPECT_EQ(valor(dm.CtaEdificio, "TOTAL_COL2").toDouble(), 0.3); // exactly, not 0.30000000000000004
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "TOTAL").toDouble(), 31.55);
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR1").toDouble(), 31.25);
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR3").toDouble(), 0); // fixed column
    ASSERT_TRUE(irALinea(2, 99999));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 30);
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL3").toDouble(), 0);
    ASSERT_TRUE(irALinea(3, 99999));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 1.25);
    ASSERT_TRUE(irALinea(1, 0));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 0);
}

// An amount of sixteen digits stored in a line before amounts had a range (an older file, a hand
// edit) no longer ends the program at every calculation: the line is told, its amount counts as
// empty, and the totals are made of the rest.
TEST_F(Planillas, UnImporteGuardadoFueraDeRangoSeDiceYNoCuenta)
{
    QStringList dichos;
    // Gathers the notices about stored values for as long as it lives; dichos is declared first so
    // that it outlives it.
    const StoredValuesTold avisosDeValores(dichos);
    hoja(1);
    linea(1, 1, 5, 100.0);
    linea(1, 1, 10, 0);
    db::Error error;
    // Written by SQL, past the dataset, to get the amount into the table as an older file would
    // have it. The dataset sees it only after the refresh below.
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE \"Planillas\" SET COL1 = ? WHERE ITEM = ?"), {1e15, 10}, &error))
        << error.message.toStdString();
    dm.Planillas->refresh();

    EXPECT_NO_THROW(CalcularTotales(dm, ColumnasDelEdificio(dm)));
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "TOTAL_COL1").toDouble(), 100);
    // One notice in all, although both the refresh and the calculation come after the bad amount
    // was stored.
    ASSERT_EQ(dichos.size(), 1);
    EXPECT_EQ(dichos.first(), q("La tabla Planillas guarda en COL1 un número fuera de rango (1000000000000000), en la fila "
                                "de EDIFICIO 5, NUMERO 1, TIPOCUENTA 0, RUBRO 1, ITEM 10: se lee como vacío."));
}

// With PRORRATEOFIJO set, the typed 55 survives even though COL1 adds up to 10. The flag does not
// protect every column: the 9 typed in PRORRATEAR4 is still set to 0.
TEST_F(Planillas, ConProrrateoFijoLosMontosTipeadosQuedan)
{
    hoja(1, 0, {{q("PRORRATEOFIJO"), true}, {q("PRORRATEAR1"), 55.0}, {q("PRORRATEAR4"), 9.0}});
    linea(1, 1, 5, 10);
    CalcularTotales(dm, ColumnasDelEdificio(dm));
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "TOTAL_COL1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR1").toDouble(), 55);
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR4").toDouble(), 0);
}

TEST_F(Planillas, UnaHojaNuevaTomaSuCuotaSusNotasYSusFijos)
{
    // Three installments on account 1 and a sheet 7 on account 0, so that a number taken from the
    // wrong account shows: account 1 goes on with 4, account 0 with 8.
    for (int cuota = 1; cuota <= 3; ++cuota)
        hoja(cuota, 1, {{q("CUOTA"), cuota}, {q("TIPO"), 1}, {q("NOTAS"), q("Notas %1").arg(cuota)}});
    hoja(7, 0);
    Agregar(dm.NewPlan, {{q("EDIFICIO"), 5}, {q("TIPOCUENTA"), 1}, {q("RUBRO"), 1}, {q("ITEM"), 0.0}, {q("TITULO"), true},
                         {q("DETALLE"), q("ADMINISTRACION")}, {q("COL1"), 0.0}});
    Agregar(dm.NewPlan, {{q("EDIFICIO"), 5}, {q("TIPOCUENTA"), 1}, {q("RUBRO"), 1}, {q("ITEM"), 5.0}, {q("FIJO"), true},
                         {q("DETALLE"), q("Honorarios")}, {q("COL1"), 1500.0}});

    const int planilla = NuevaPlanilla(dm, 5, Datos(1, 1, q("Enero 2026")));
    EXPECT_EQ(planilla, 4);
    EXPECT_EQ(valor(dm.CtaEdificio, "PLANILLA").toInt(), 4);
    EXPECT_EQ(valor(dm.CtaEdificio, "CUENTA").toInt(), 1);
    // The last sheet of the account has installment 3, so the new one gets 3 + 1, while its notes
    // are copied as they are.
    EXPECT_EQ(valor(dm.CtaEdificio, "CUOTA").toInt(), 4);
    EXPECT_EQ(valor(dm.CtaEdificio, "NOTAS").toString(), q("Notas 3"));
    EXPECT_EQ(valor(dm.CtaEdificio, "PERIODO_ID").toInt(), 1); // "Enero 2026" is period 1
    EXPECT_FALSE(valor(dm.CtaEdificio, "LIQUIDADA").toBool());
    EXPECT_EQ(dm.Planillas->recordCount(), 2);
    ASSERT_TRUE(irALinea(1, 0));
    EXPECT_TRUE(valor(dm.Planillas, "TITULO").toBool());
    EXPECT_TRUE(valor(dm.Planillas, "COL1").isNull()); // an amount of 0 is not copied
    ASSERT_TRUE(irALinea(1, 5));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 1500);
    EXPECT_TRUE(valor(dm.Planillas, "FIJO").toBool());
    EXPECT_TRUE(dm.NumerarItems);
    // A filter left on the fixed concepts would hide rows from whoever uses the dataset next.
    EXPECT_FALSE(dm.NewPlan->isFiltered());

    // An ordinary sheet goes to account 0 without installment, whatever the account says, and a
    // description without its period takes the building's current one.
    EXPECT_EQ(NuevaPlanilla(dm, 5, Datos(0, 1, q("Julio 2030"))), 8);
    EXPECT_EQ(valor(dm.CtaEdificio, "CUENTA").toInt(), 0);
    EXPECT_TRUE(valor(dm.CtaEdificio, "CUOTA").isNull());
    EXPECT_TRUE(valor(dm.CtaEdificio, "NOTAS").isNull());
    EXPECT_EQ(valor(dm.CtaEdificio, "PERIODO_ID").toInt(), 1);
    // Both fixed concepts were stored for account 1, so a sheet of account 0 starts without lines.
    EXPECT_EQ(dm.Planillas->recordCount(), 0);
}

// The account's last sheet gives the new one its installment and notes: when it cannot be read
// no sheet is added, and the clerk reads that it could not be read and that no data changed.
TEST_F(Planillas, SinLeerLaUltimaHojaDeLaCuentaNoSeAgregaOtra)
{
    hoja(1, 1, {{q("CUOTA"), 1}, {q("TIPO"), 1}});
    QString mensaje;
    {
        // The table cannot be read while this object lives. The inner block ends it before the
        // count below, which needs to read the same table.
        const TablaQueNoSeLee fuera(dm.Edificios, q("CtaEdificio"));
        try {
            NuevaPlanilla(dm, 5, Datos(1, 1));
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
    }
    EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, q("No se pudo leer la última planilla de la cuenta 1 del edificio 5: ")));
    EXPECT_EQ(Contar(dm.Edificios, q("CtaEdificio"), q("EDIFICIO = 5")), 1);
    // The failure path must undo the filter too, or the window would go on showing only part of
    // the sheets.
    EXPECT_FALSE(dm.CtaEdificio->isFiltered());
}

// Lines and liquidation rows are tied to their sheet by NUMERO and TIPOCUENTA. Going from sheet 3
// of account 0 to sheet 9 of account 1 changes both, so the rows have to move along or they would
// be left without a sheet.
TEST_F(Planillas, CambiarElNumeroOLaCuentaLlevaLasLineasYLaLiquidacion)
{
    hoja(3);
    linea(3, 1, 5, 10);
    linea(3, 1, 10, 20);
    Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 3}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 5001}});
    DatosDePlanilla datos = Datos(1, 1);
    datos.numero = 9;
    ModificarPlanilla(dm, 5, datos);
    EXPECT_EQ(valor(dm.CtaEdificio, "PLANILLA").toInt(), 9);
    EXPECT_EQ(valor(dm.CtaEdificio, "CUENTA").toInt(), 1);
    EXPECT_EQ(dm.Planillas->recordCount(), 2);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Planillas WHERE NUMERO = 9 AND TIPOCUENTA = 1")), 2);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Liquidacion WHERE NUMERO = 9 AND TIPOCUENTA = 1")), 1);
    // A number is taken per account: 9 is now used in account 1 and still free in account 0.
    EXPECT_TRUE(NumeroDePlanillaUsado(dm, 5, 1, 9));
    EXPECT_FALSE(NumeroDePlanillaUsado(dm, 5, 0, 9));

    // Borrar takes the lines and the liquidation rows with the sheet.
    BorrarPlanilla(dm);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Planillas")), 0);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Liquidacion")), 0);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio")), 0);
}

TEST_F(Planillas, InsertarLineasYSubtotales)
{
    hoja(1);
    linea(1, 1, 5, 1);
    linea(1, 1, 10, 2);
    linea(1, 1, 99999, 0, {{q("SUBTOTAL"), true}});
    linea(1, 2, 99990, 3);
    linea(1, 2, 99999, 0, {{q("SUBTOTAL"), true}});
    linea(1, 3, 20, 4);

    struct Caso {
        int rubro;
        double item;
        bool inserta;
        double nuevo;
    };
    // The cases share one sheet and run in order, so each sees the lines inserted before it. After
    // 99990 comes the subtotal at 99999, which leaves room for 99995; after 10 the next line is
    // also the subtotal, which gives 15. Nothing is inserted from a subtotal, nor from 3/20, the
    // last line of the sheet.
    const Caso casos[] = {
        {1, 5, true, 7.5}, {2, 99990, true, 99995}, {1, 99999, false, 0}, {3, 20, false, 0}, {1, 10, true, 15},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.item);
        ASSERT_TRUE(irALinea(caso.rubro, caso.item));
        EXPECT_EQ(InsertarLinea(dm), caso.inserta);
        if (caso.inserta) {
            EXPECT_EQ(valor(dm.Planillas, "RUBRO").toInt(), caso.rubro);
            EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), caso.nuevo);
            EXPECT_EQ(valor(dm.Planillas, "NUMERO").toInt(), 1);
        }
    }

    ASSERT_TRUE(irALinea(3, 20));
    // The subtotal takes item 99999, which keeps it behind the other lines of its rubro.
    EXPECT_TRUE(InsertarSubtotal(dm));
    EXPECT_TRUE(irALinea(3, 99999));
    EXPECT_EQ(valor(dm.Planillas, "DETALLE").toString(), q("Subtotal:"));
    EXPECT_FALSE(InsertarSubtotal(dm)); // the rubro has its subtotal already
}

// Numbering starts from the number in the current line and goes on to the end of the sheet, across
// rubros. Titles and subtotals use up no number and lose the one they had, so 100 and 101 in rubro
// 1 are followed by 102 in rubro 2.
TEST_F(Planillas, NumerosDeControlDesdeLaLineaActual)
{
    hoja(1);
    linea(1, 1, 0, 0, {{q("TITULO"), true}, {q("CONTROL"), 7.0}});
    linea(1, 1, 5, 1, {{q("CONTROL"), 100.0}});
    linea(1, 1, 10, 2);
    linea(1, 1, 99999, 0, {{q("SUBTOTAL"), true}, {q("CONTROL"), 3.0}});
    linea(1, 2, 0, 0, {{q("TITULO"), true}});
    linea(1, 2, 5, 2);

    ASSERT_TRUE(irALinea(1, 10));
    EXPECT_FALSE(GenerarNumerosDeControl(dm)); // no number to start from
    ASSERT_TRUE(irALinea(1, 5));
    EXPECT_TRUE(GenerarNumerosDeControl(dm));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), 5);
    // Rubro, item and expected number. The title 1/0 keeps its 7 because it comes before the
    // starting line, while the subtotal 1/99999 loses its 3.
    const QList<std::tuple<int, double, QVariant>> esperados{
        {1, 0, 7.0}, {1, 5, 100.0}, {1, 10, 101.0}, {1, 99999, QVariant()}, {2, 0, QVariant()}, {2, 5, 102.0}};
    for (const auto &[rubro, item, control] : esperados) {
        ASSERT_TRUE(irALinea(rubro, item));
        EXPECT_EQ(valor(dm.Planillas, "CONTROL"), control) << rubro << "/" << item;
    }
}

TEST_F(Planillas, LosConceptosFijosReemplazanLosDelEdificio)
{
    // An older concept in a rubro the sheet does not have: it can only disappear if the whole set
    // is replaced, not if the new ones are merged in.
    Agregar(dm.NewPlan, {{q("EDIFICIO"), 5}, {q("TIPOCUENTA"), 0}, {q("RUBRO"), 9}, {q("ITEM"), 5.0}, {q("DETALLE"), q("Viejo")}});
    hoja(1);
    linea(1, 1, 5, 10, {{q("FIJO"), true}, {q("DETALLE"), q("Honorarios")}});
    linea(1, 1, 10, 20);
    CopiarConceptosFijos(dm);
    ASSERT_EQ(dm.NewPlan->recordCount(), 1);
    dm.NewPlan->first();
    EXPECT_EQ(valor(dm.NewPlan, "DETALLE").toString(), q("Honorarios"));
    EXPECT_DOUBLE_EQ(valor(dm.NewPlan, "COL1").toDouble(), 10);

    // A sheet without fixed lines empties them.
    ASSERT_TRUE(irALinea(1, 5));
    ASSERT_TRUE(dm.Planillas->edit());
    dm.Planillas->fieldByName(q("FIJO"))->setValue(false);
    ASSERT_TRUE(dm.Planillas->post());
    CopiarConceptosFijos(dm);
    EXPECT_EQ(dm.NewPlan->recordCount(), 0);
}

TEST_F(Planillas, ElPeriodoContableAsignado)
{
    hoja(1, 0, {{q("PERIODO_ID"), 1}});
    struct Caso {
        const char *respuesta;
        bool aceptada;
        int periodo;
    };
    // The order matters, since each case starts from the period the one before left. The refused
    // answers must leave 1 in place; accepting "1" changes nothing, so only the returned value
    // tells it from a refusal, and "4" shows that the period is really stored.
    const Caso casos[] = {{"0", false, 1}, {"abc", false, 1}, {"1", true, 1}, {"4", true, 4}};
    for (const Caso &caso : casos) {
        EXPECT_EQ(AsignarPeriodo(dm, q(caso.respuesta)), caso.aceptada) << caso.respuesta;
        EXPECT_EQ(valor(dm.CtaEdificio, "PERIODO_ID").toInt(), caso.periodo) << caso.respuesta;
    }
}

TEST_F(Planillas, SoltarRubrosYSubcuentas)
{
    hoja(1);
    linea(1, 1, 5, 1);
    linea(1, 1, 10, 2);
    const QList<TMyRecord> nodos = RubrosDelArbol(dm);
    // An ASSERT, because nodos.at(3) below needs all four nodes to exist.
    ASSERT_EQ(nodos.size(), 4); // EXPENSAS is not offered
    EXPECT_EQ(nodos.at(0).DescRubro, q("ADMINISTRACION"));
    EXPECT_EQ(nodos.at(1).Detalle, q("Honorarios"));

    EXPECT_TRUE(SoltarEnPlanilla(dm, nodos.at(1)));
    // Rubro 1 ends at item 10, so the dropped line gets 15. The next node belongs to a rubro
    // without lines and starts at 5, and a rubro's title goes to item 0, ahead of its lines.
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), 15);
    EXPECT_TRUE(SoltarEnPlanilla(dm, nodos.at(3)));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), 5);
    EXPECT_EQ(valor(dm.Planillas, "DETALLE").toString(), q("Luz"));
    EXPECT_TRUE(SoltarEnPlanilla(dm, nodos.at(0)));
    EXPECT_TRUE(valor(dm.Planillas, "TITULO").toBool());
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "ITEM").toDouble(), 0);

    // Set up before the repeated drop, so that the message is recorded here. Only the title is
    // refused the second time, as a rubro has a single item 0.
    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(SoltarEnPlanilla(dm, nodos.at(0)));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Ya existe este título en la planilla"));
}
