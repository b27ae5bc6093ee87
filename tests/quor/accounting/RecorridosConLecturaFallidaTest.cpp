/*
 * Runs six accounting operations that walk a table row by row, while reading that table fails
 * partway. A table of cases names the operation, the step that fails, the expected start of the
 * message, the scripted answers and the functions that prepare and run it. The loop prepares a
 * case, takes a snapshot of the books with libros(), runs the operation with the failure armed,
 * then compares message, screen and books. The windows, the data module and the rows are shared by
 * the cases, so a filter or a cursor left by one case is still there for the next.
 */
#include "tests/quor/accounting/consultas/LibroDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/consultas/RecorridosDelLibro.h"
#include "quor/accounting/consultas/TFormBuscarMovimientos.h"
#include "quor/accounting/consultas/TFormConsultaContable.h"
#include "quor/accounting/contable/OperacionesContables.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/accounting/plan/TFormAccounts.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "tests/support/FilasDeConsulta.h"
#include "tests/support/LoQueDijo.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VentanaActiva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class RecorridosContables : public LibroDePrueba
{
protected:
    // The books the operations may write, as plain text: the movements' periods, the accounts'
    // codes and the suppliers' running balances.
    QString libros()
    {
        // Explicit ORDER BY clauses keep the text the same for the same data, so two snapshots can
        // be compared as plain strings. Each format has one conversion per selected column; change
        // the two together.
        return FilasDeConsulta(*dm().Database1, "%d/%d", q("SELECT \"NroOp\", \"Periodo\" FROM \"Movimientos\" ORDER BY \"NroOp\""))
            + q(" # ") + FilasDeConsulta(*dm().Database1, "%d/%d/%s", q("SELECT EDIFICIO, NUMERO, CODIGO FROM Accounts ORDER BY EDIFICIO, NUMERO"))
            + q(" # ") + FilasDeConsulta(*dm().Database1, "%d/%.2f", q("SELECT NROOP, SALDO FROM CtaProveedores ORDER BY NROOP"));
    }
};

// A window of the test, shown as the program shows it and closed with the test's case.
template <typename Ventana>
void Mostrar(std::unique_ptr<Ventana> &ventana, Ventana *&global)
{
    // The unique_ptr owns the window and the global merely points at it, so the test has to clear
    // the global before the window is destroyed. A failed ASSERT here leaves this function but not
    // the test that called it.
    ventana = std::make_unique<Ventana>();
    global = ventana.get();
    ventana->show();
    ventana->activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(ventana.get()));
    ASSERT_TRUE(EsperarAperturaDe(*ventana));
}

} // namespace

// Each walk of the accounting over the rows of a table, run while a step of it fails (the table
// cannot be read from that step on): it ends, tells the read that failed as such, shows no figure
// made of the rows read before it and writes nothing.
TEST_F(RecorridosContables, EndTellingTheReadAndGiveNoPartResult)
{
    movimiento(QDate(2026, 3, 2), q("Cobro expensas Unidad 1"), 0, 1500, {{"Periodo", 3}});
    movimiento(QDate(2026, 3, 3), q("Ascensor: abono mensual"), 265.50, 0, {{"Subcuenta", 20}, {"Periodo", 3}});
    movimiento(QDate(2026, 3, 4), q("Pintura"), 100, 0, {{"Periodo", 3}});
    // Both balances are stored as 0 although the credits are 100 and 50, so a recalculation that
    // kept rows written before the failure would show up in the last part of libros().
    for (const double haber : {100.0, 50.0})
        agregar(*dm().CtaProveedores, {{"PROVEEDOR", 101}, {"HABER", haber}, {"SALDO", 0}});
    std::unique_ptr<TFormConsultaContable> consulta;
    std::unique_ptr<TFormContable> contable;
    TFormAccounts plan;
    Mostrar(consulta, FormConsultaContable);
    // Holds on to the query window, so it is declared after it: locals are destroyed in reverse
    // order and the search goes first.
    TFormBuscarMovimientos buscador(*consulta);
    Mostrar(contable, FormContable);
    db::Table &movimientos = *dm().Movimientos;
    // Puts the cursor on the first row of building 5, so that the failing step is counted from a
    // known place. An ASSERT in here ends just the lambda.
    const auto filtrados = [&movimientos] {
        ASSERT_TRUE(movimientos.setFilter(q("Edificio = 5")));
        ASSERT_TRUE(movimientos.setFiltered(true));
        ASSERT_TRUE(movimientos.first());
    };

    // The lambdas capture the test's locals by reference and run later, in the loop. An empty
    // function means there is nothing to prepare, or no figure on screen to check.
    const struct {
        const char *operacion;
        db::Table *tabla;
        QString tablaSql;
        int paso; // the move of `tabla` whose read fails
        QString comienzo; // how the message begins; any message will do when empty
        QList<ui::Answer> respuestas;
        std::function<void()> preparar, correr;
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"the query's total", &movimientos, q("Movimientos"), 2, q("No se pudieron leer los movimientos: "), {},
         [&] {
             // A total is computed first with the table readable, so the label has text. Finding
             // it empty afterwards then proves that the failed run cleared it, not that it was
             // never filled.
             filtrados();
             consulta->BtnTotal->click();
             ASSERT_FALSE(consulta->LabelTotal->text().isEmpty());
         },
         [&] { consulta->BtnTotal->click(); }, [&] { return consulta->LabelTotal->text().isEmpty(); }},
        {"the search's next movement", &movimientos, q("Movimientos"), 1, q("No se pudieron leer los movimientos: "), {},
         [&] {
             // A text that no movement holds keeps the search moving from row to row until it
             // reaches the step that fails; a match on an early row would stop it sooner.
             filtrados();
             buscador.EditTexto->setText(q("no está en ninguno"));
         },
         [&] { buscador.BtnSiguiente->click(); }, {}},
        {"the search over the movements", &movimientos, q("Movimientos"), 1, q("No se pudieron leer los movimientos: "), {},
         filtrados, [&] { BuscarMovimiento(movimientos, {q("no está en ninguno")}, {}); }, {}},
        {"the periods check", &movimientos, q("Movimientos"), 1,
         q("No se pudieron corregir los períodos:\rNo se pudieron leer los movimientos: "), {ui::Answer::Yes},
         [&movimientos] {
             // The cases before this one leave the filter of building 5 on the shared table, so it
             // is taken off here.
             movimientos.setFiltered(false);
             ASSERT_TRUE(movimientos.first());
         },
         [&] { contable->LabelVerificarPeriodo->click(); }, {}},
        {"the plan's code generator", dm().Accounts, q("Accounts"), 1, q("No se pudieron leer las cuentas: "), {ui::Answer::Yes},
         {}, [&] { plan.BtnGenerador->click(); }, {}},
        {"the supplier's running balances", dm().CtaProveedores, q("CtaProveedores"), 2, QString(), {}, {},
         [&] {
             // This operation reports failure by returning false, where the others speak for
             // themselves. Throwing the table's last error gives LoQueDijo a message to collect
             // like the rest.
             db::Table &cuenta = *dm().CtaProveedores;
             if (!RecalcularSaldosDeProveedor(cuenta, 101, 0))
                 throw FallaDePlanilla{cuenta.lastError().message};
         },
         {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        if (caso.preparar)
            caso.preparar();
        // Taken after the preparation, so that only what the failing run writes can make a
        // difference.
        const QString antes = libros();
        ui::ScriptedAnswers respuestas(caso.respuestas);
        QString dicho;
        {
            // The failure lasts as long as this object, hence the inner block: libros() reads the
            // same tables again below. seFue() guards against a case that passes because the walk
            // ended before reaching the failing step.
            const TablaQueSeVaAlPaso alPaso(*caso.tabla, caso.tablaSql, caso.paso);
            dicho = LoQueDijo(caso.correr, respuestas);
            EXPECT_TRUE(alPaso.seFue()) << "the walk did not get to the step that fails";
        }
        // With no expected beginning the message must still not be empty; a silent failure is an
        // error in every case.
        EXPECT_TRUE(caso.comienzo.isEmpty() ? !dicho.isEmpty() : dicho.startsWith(caso.comienzo)) << dicho.toStdString();
        if (caso.sinResultadoParcial)
            EXPECT_TRUE(caso.sinResultadoParcial());
        EXPECT_EQ(libros(), antes);
    }
    // The windows are hidden while the globals still point at them, and the globals are cleared
    // before the unique_ptrs destroy the windows at the end of the test.
    contable->hide();
    consulta->hide();
    FormContable = nullptr;
    FormConsultaContable = nullptr;
}
