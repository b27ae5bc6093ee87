/*
 * Runs the operations of the sheets one after another, each with one table made unreadable at a
 * chosen move, and compares the message given and the state of the books. The data are built once,
 * before the list of cases, and are not rebuilt between them, so each case counts on the earlier
 * ones having failed without writing. A case names the table, the move at which it fails, the
 * start of the expected message, the call to run and, for the windows, a check of what they show.
 * The loop at the end takes the snapshot, removes the table, runs the call, brings the table back
 * and compares.
 */
#include "platform/db/sql/Query.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/liquidation/archivo/ArchivoDePlanillas.h"
#include "quor/liquidation/cargos/EnvioDeGastos.h"
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/liquidation/cargos/ListadoDeGastosFijos.h"
#include "quor/liquidation/cargos/MarcadoDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/DeshacerLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/FijosDePlanilla.h"
#include "quor/liquidation/planilla/DatosDePlanilla.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/RubrosDePlanilla.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"
#include "quor/liquidation/ventanascargos/TFormGastosNL.h"
#include "quor/liquidation/ventanascargos/TFormHistoricos.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/support/LoQueDijo.h"
#include "tests/support/TablaQueSeVaAlPaso.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class RecorridosDeLaLiquidacion : public LiquidacionDePrueba
{
protected:
    // Every row of the books an operation of the sheets writes to, each row as one text: what a
    // failed operation must leave as it found it.
    std::string libros()
    {
        QStringList filas;
        for (const db::Table *t : {dm.Propietarios, dm.Saldos, dm.CtaCte, dm.CtaEdificio, dm.Planillas, dm.Liquidacion,
                                   dm.NewPlan, dm.Gastos, dm.CtaProveedores, dm.Movimientos}) {
            // Read with a query of its own, so the current records and filters of dm's tables
            // neither limit what is seen nor get moved between cases.
            db::Query consulta(dm.Database1);
            consulta.setSql(q("SELECT * FROM ") + db::Database::quoted(dm.Database1->findTable(t->tableName())));
            EXPECT_TRUE(consulta.open()) << consulta.lastError().message.toStdString();
            for (consulta.first(); !consulta.eof(); consulta.next()) {
                // The table's name goes first so that equal values in two tables still make
                // different lines.
                QStringList valores{t->tableName()};
                for (int i = 0; i < consulta.fieldNames().size(); ++i)
                    valores << consulta.value(i).toString();
                filas << valores.join(q("|"));
            }
        }
        // The SELECT asks for no order, so the lines are sorted; otherwise the same books could
        // give two different texts.
        filas.sort();
        return filas.join(q("\n")).toStdString();
    }
};

} // namespace

// Each routine and window of the sheets that walks the rows of a table, run while its table cannot
// be read from the step the walk reads first: it ends, tells the read that failed, shows no figure
// or list made of part of the rows, and leaves the books as they were.
TEST_F(RecorridosDeLaLiquidacion, EndTellingTheFailedReadAndWriteNothing)
{
    propietario(5001, {{q("COEF1"), 0.25}, {q("GASTO1"), q("Cochera")}, {q("MONTOFIJO1"), 30.0}});
    propietario(5002, {{q("COEF1"), 0.75}});
    // The dates of 2020 fall before 1 January 2025, the limit used by the archiving cases, so this
    // sheet is among those to archive. Its period is the one given to the payment below.
    hoja(1, 0, {{q("NOMBRE"), q("Expensas Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}, {q("FECHA"), QDate(2020, 4, 1)},
                {q("VENCE"), QDate(2020, 4, 10)}, {q("PERIODO_ID"), 3}});
    // Rubro 1 and supplier 101 are the ones named in the messages of the cases that fail while
    // looking them up.
    Agregar(dm.Gastos, {{q("EDIFICIO"), 5}, {q("IMPORTE"), 100.0}, {q("MARCADO"), true}, {q("RUBRO"), 1}, {q("PROVEEDOR"), 101}});
    const QVariant gasto = valor(dm.Gastos, "REF");
    Agregar(dm.CtaProveedores, {{q("COD"), gasto}, {q("PROVEEDOR"), 101}, {q("DEBE"), 100.0}});
    // The first argument ends up as the movement's reference: here it is the voucher's number and
    // not an owner's code.
    pago(gasto.toDouble(), 100, 3);
    const QVariant movimiento = valor(dm.Movimientos, "NroOp");
    // CONTABLE ties this credit to the movement just added. Deleting the voucher follows it to
    // that movement, and the case that takes Movimientos away needs the link to get that far.
    Agregar(dm.CtaProveedores, {{q("COD"), gasto}, {q("PROVEEDOR"), 101}, {q("HABER"), 100.0}, {q("CONTABLE"), movimiento}});
    // The fixed concept that CopiarFijos finds for account 0 of building 5.
    Agregar(dm.NewPlan, {{q("EDIFICIO"), 5}, {q("TIPOCUENTA"), 0}, {q("RUBRO"), 1}, {q("ITEM"), 5.0}, {q("DETALLE"), q("Fijo")}});
    linea(1, 1, 0, 0, {{q("TITULO"), true}, {q("DETALLE"), q("ADMINISTRACION")}, {q("CONTROL"), 7}});
    linea(1, 1, 5, 600, {{q("REF"), gasto}, {q("FIJO"), true}, {q("DETALLE"), q("Honorarios")}});
    linea(1, 1, 10, 400);
    linea(1, 1, 99999, 0, {{q("SUBTOTAL"), true}});
    // Gives the liquidation its owners' rows. Without them acceptance would return sinFilas, and
    // the cases that walk Liquidacion would have nothing to walk.
    liquidar();
    ASSERT_TRUE(dm.Gastos->findKey({gasto}));
    // Worked out while every table can still be read, so that its own reads do not fall within a
    // case.
    const ColumnasVisibles columnas = ColumnasDelEdificio(dm);
    // The windows are also made before any table is taken away: a case covers only the click, not
    // what opening the window reads.
    TFormGastosNL gastosNL;
    TFormHistoricos historicos;
    historicos.DateTimePicker1->setDate(QDate(2025, 1, 1));

    const struct {
        const char *operacion;
        db::Table *tabla;
        // With 1 the very first move fails; with 2 the first succeeds and the walk breaks at the
        // next, after something has already been read.
        int desde; // the move of `tabla` from which it cannot be read (0: before the operation)
        // Only the beginning is compared, because the text of the read error follows the colon.
        QString comienzo;
        std::function<void()> correr;
        // Left empty where the operation shows no figure or list; the loop then skips the check.
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"CalcularTotales", dm.Planillas, 1, q("No se pudieron leer las líneas de la planilla: "),
         [&] { CalcularTotales(dm, columnas); }, {}},
        {"CopiarConceptosFijos", dm.Planillas, 1, q("No se pudieron leer las líneas de la planilla: "),
         [&] { CopiarConceptosFijos(dm); }, {}},
        {"GenerarNumerosDeControl", dm.Planillas, 1, q("No se pudieron leer las líneas de la planilla: "),
         [&] {
             // The routine is given no line and works from the current one, here the title, which
             // holds control number 7.
             ASSERT_TRUE(irALinea(1, 0));
             GenerarNumerosDeControl(dm);
         },
         {}},
        {"InsertarLinea", dm.Planillas, 1, q("No se pudieron leer las líneas de la planilla: "),
         [&] {
             // The place of the new line is also taken from the current one, item 5.
             ASSERT_TRUE(irALinea(1, 5));
             InsertarLinea(dm);
         },
         {}},
        {"AceptarLiquidacion", dm.Planillas, 1, q("No se pudieron leer las líneas de la planilla: "),
         [&] { AceptarLiquidacion(dm, {false, q("Marzo 2026")}); }, {}},
        {"AceptarLiquidacion marking its vouchers", dm.Gastos, 0, q("No se pudo leer el comprobante %1: ").arg(gasto.toString()),
         [&] { AceptarLiquidacion(dm, {false, q("Marzo 2026")}); }, {}},
        {"Liquidar finding its period", dm.Periodos, 0, q("No se pudo leer el período contable de la planilla: "),
         [&] { Liquidar(dm, columnas); }, {}},
        {"Liquidar finding a balance", dm.Saldos, 0, q("No se pudieron leer los saldos del propietario 5001: "),
         [&] { Liquidar(dm, columnas); }, {}},
        {"NuevaPlanilla finding its period", dm.Periodos, 0, q("No se pudieron leer los períodos contables del edificio 5: "),
         [&] {
             // A complete sheet with its dates in order, so that the reading of the periods is
             // what stops it.
             DatosDePlanilla datos;
             datos.descripcion = q("Abril 2026");
             datos.fecha = QDate(2026, 5, 1);
             datos.vence = QDate(2026, 5, 11);
             datos.vence2 = QDate(2026, 5, 18);
             NuevaPlanilla(dm, 5, datos);
         },
         {}},
        {"EstablecerTotalAnterior", dm.Liquidacion, 1, q("No se pudieron leer los propietarios de la liquidación: "),
         [&] { EstablecerTotalAnterior(dm); }, {}},
        {"DeshacerLiquidacion", dm.Liquidacion, 2, q("No se pudieron leer los propietarios de la liquidación: "),
         [&] { DeshacerLiquidacion(dm); }, {}},
        {"Liquidar", dm.Propietarios, 2, q("No se pudieron leer los propietarios del edificio 5: "),
         [&] { Liquidar(dm, columnas); }, {}},
        {"CopiarFijos", dm.NewPlan, 2, q("No se pudieron leer los conceptos fijos de la cuenta 0 del edificio 5: "),
         [&] {
             const CopiaDeFijos copia(dm);
             CopiarFijos(dm, 5, 0, 1);
         },
         {}},
        {"RubrosDelArbol", dm.Rubros, 1, q("No se pudo leer la lista de rubros: "), [&] { RubrosDelArbol(dm); }, {}},
        {"MarcarGastos", dm.Gastos, 1, q("No se pudieron leer los gastos: "), [&] { MarcarGastos(dm, false); }, {}},
        {"EnviarGastos", dm.Gastos, 1, q("No se pudieron leer los gastos: "), [&] { EnviarGastos(dm, {}, {}); }, {}},
        {"EnviarGastos finding the rubro", dm.Rubros, 0, q("No se pudo leer el rubro 1: "), [&] { EnviarGastos(dm, {}, {}); }, {}},
        {"EnviarGastos reading the supplier", dm.Proveedores, 0, q("No se pudo leer el proveedor 101: "),
         [&] { EnviarGastos(dm, {true, true, true, false, false}, {}); }, {}},
        {"ImputarGastosFijos", dm.Propietarios, 1, q("No se pudieron leer los propietarios: "),
         [&] { ImputarGastosFijos(dm, 0, QDate(2026, 4, 1)); }, {}},
        {"FijarGastosFijos", dm.Propietarios, 1, q("No se pudieron leer los propietarios: "),
         [&] { FijarGastosFijos(dm, {}, {}); }, {}},
        // The walk over the voucher's rows in the supplier's account follows its payment's own row,
        // found and deleted first.
        {"BorrarComprobante", dm.CtaProveedores, 4, q("No se pudieron leer los movimientos del comprobante en la cuenta del proveedor: "),
         [&] {
             // The voucher to delete is the current one of Gastos, and earlier cases may have left
             // that table on another row or on none.
             ASSERT_TRUE(dm.Gastos->findKey({gasto}));
             BorrarComprobante(dm);
         },
         {}},
        {"ModificarImporteComprobante", dm.CtaProveedores, 2,
         q("No se pudieron leer los movimientos del comprobante en la cuenta del proveedor: "),
         [&] {
             ASSERT_TRUE(dm.Gastos->findKey({gasto}));
             // Different from the stored 100, so there is a change to carry over to the supplier's
             // account.
             ModificarImporteComprobante(dm, 120);
         },
         {}},
        {"BorrarComprobante finding a payment's movement", dm.Movimientos, 0,
         q("No se pudo leer el movimiento %1: ").arg(movimiento.toString()),
         [&] {
             ASSERT_TRUE(dm.Gastos->findKey({gasto}));
             BorrarComprobante(dm);
         },
         {}},
        {"ArchivarPlanillas", dm.CtaEdificio, 0, q("No se pudieron leer las planillas a archivar: "),
         [&] { ArchivarPlanillas(dm, QDate(2025, 1, 1)); }, {}},
        {"TFormHistoricos", dm.CtaEdificio, 0, q("No se pudieron leer las planillas a archivar: "),
         [&] { historicos.SpeedButton1->click(); },
         [&] { return historicos.ListView1->topLevelItemCount() == 0; }},
        {"TFormGastosNL", dm.Gastos, 1, q("No se pudieron leer los gastos: "),
         [&] {
             // A total is put there first: the empty label checked afterwards then proves that the
             // failed read cleared it, and not that it had never been filled.
             gastosNL.LabelTotal->setText(q("$ 1,00"));
             gastosNL.SpeedButton1->click();
         },
         [&] { return gastosNL.LabelTotal->text().isEmpty(); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        // Taken while the table can still be read, and again for each case, so that a case that
        // did write something is not blamed on the ones after it.
        const std::string antes = libros();
        // Stands in for the user, so that a window's message is collected instead of waiting for
        // someone to close it.
        const ui::ScriptedAnswers respuestas;
        QString dicho;
        {
            // Lives only within this block: the table has to be back before libros() reads it
            // again below. Its name in the database is looked up before it goes.
            const TablaQueSeVaAlPaso fuera(*caso.tabla, caso.tabla->database()->findTable(caso.tabla->tableName()), caso.desde);
            try {
                // Gives back what was told, whether the routine threw it or a window showed it, so
                // both kinds of case are compared in the same way.
                dicho = LoQueDijo(caso.correr, respuestas);
            } catch (const WalkNeverEnds &) {
                // A walk that ignores the failed read would not reach the end of the table; it is
                // cut short and reported here, and the list goes on with the next case without the
                // remaining checks.
                ADD_FAILURE() << "the walk went on stepping where its read failed";
                continue;
            }
        }
        // Also fails when nothing was said, since an empty text does not start with the expected
        // words.
        EXPECT_TRUE(dicho.startsWith(caso.comienzo)) << dicho.toStdString();
        if (caso.sinResultadoParcial)
            EXPECT_TRUE(caso.sinResultadoParcial());
        // Covers what was written before the read failed as well: a routine that stops halfway has
        // to take back its earlier rows.
        EXPECT_EQ(libros(), antes);
    }
}
