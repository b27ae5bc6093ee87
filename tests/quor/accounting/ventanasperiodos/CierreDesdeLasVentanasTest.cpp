/*
 * Drives the closing of a building's month through the real windows, from the list of periods to
 * the summary and the new period's dialog, and then reads the tables to see what was written. Each
 * handler is registered before the click or call that opens its window, so handlers nest as the
 * windows do, innermost last. Scripted answers stand in for the person at the message boxes, and
 * they must exist before the first message appears. The refusal and failure tests check the
 * reverse: no statement, no closed movement and no new period.
 */
#include "PeriodoDePrueba.h"

#include "platform/db/storage/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/VentanasContables.h"
#include "quor/accounting/ventanasperiodos/TFormClosePeriod.h"
#include "quor/accounting/ventanasperiodos/TFormNewDesc.h"
#include "quor/accounting/ventanasperiodos/TFormResumen.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"
#include "tests/OtraSesion.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GrillaALaVista.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5's January: a transport of 1000.00 and an expense of 400.00 on account 0.
class CierreDesdeLasVentanas : public PeriodoDePrueba
{
protected:
    // The base comes first because it fills in the rubros that the summary looks up. The two
    // amounts of a movement are debit and then credit, so the account ends at 1000 - 400 = 600,
    // the figure the tests look for.
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        movimiento(QDate(2026, 1, 1), q("Saldo anterior"), 0, 1000, {{"Subcuenta", 2}});
        movimiento(QDate(2026, 1, 12), q("Arreglo de bomba"), 400, 0, {{"Subcuenta", 20}});
        ASSERT_TRUE(dm().Edificios->findKey({5}));
    }

    // "Cerrar Período" on the summary built for `resumido` (none: a summary shown that was not
    // built), with `dialogo` done in the new period's dialog.
    QStringList cerrar(const std::function<void(TFormNewDesc &)> &dialogo, QList<ui::Answer> respuestas = {},
                       std::optional<PeriodoResumido> resumido = PeriodoResumido{5, 1})
    {
        // The answers are in place before the summary opens, and the dialog's handler before the
        // click that leads to it. The status text has to be read before the window closes, since
        // the window is gone when this method returns. The texts come back in the order shown, so
        // the last one tells how the attempt ended.
        TFormResumen resumen;
        ui::ScriptedAnswers mensajes(std::move(respuestas));
        AlAbrirse<TFormResumen>([&](TFormResumen &r) {
            AlAbrirse<TFormNewDesc>(dialogo);
            r.BtnCerrarPeriodo->click();
            estado = r.StatusBar1->text();
            r.close();
        });
        // Codes 3 and 4 are the account's and the building's total; 2 is the subaccount of the
        // opening "Saldo anterior" movement. The second argument names the building and period the
        // summary stands for, and without it there is nothing to close.
        resumen.Mostrar({2, 3, 4}, resumido);
        QStringList textos;
        for (const ui::Message &m : mensajes.messages())
            textos << m.text;
        return textos;
    }

    // The summary of building 5's January, as "Ver resumen" builds it.
    void resumir()
    {
        db::Error error;
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // test goes on and its later checks may fail too.
        ASSERT_EQ(ConstruirResumen(dm(), 5, 1, q("Consorcio de prueba"), {2, 3, 4}, error), ResultadoDelResumen::Escrito)
            << error.message.toStdString();
    }

    // Holds the status bar's text from the latest run of cerrar(), which overwrites it each time.
    QString estado;
};

// Takes the proposed description as it stands, for tests that are not about the dialog.
const auto Aceptar = [](TFormNewDesc &d) { d.BtnAceptar->click(); };

// While it lives, a person clicks `boton` again whenever the window is drawn while an operation's
// scope is open: a second click on the command that started it.
struct OtroClicDuranteLaOperacion {
    // A zero interval fires whenever the event loop runs, including when the operation itself lets
    // events through to draw its status. The lambda keeps `this` and the button, so both must
    // outlive the timer, which stops when this object is destroyed.
    explicit OtroClicDuranteLaOperacion(QPushButton *boton)
    {
        QObject::connect(&reloj, &QTimer::timeout, [this, boton] {
            if (!db::Transaction::anyOpen())
                return;
            // Counted before the click is sent, so `clics` tells how many were tried, not how many
            // were taken. A test needs it above zero to prove that the second click really
            // happened during the operation.
            ++clics;
            QTest::mouseClick(boton, Qt::LeftButton);
        });
        reloj.start(0);
    }

    int clics = 0;
    QTimer reloj;
};

} // namespace

// Walks the whole path: menu command, list of periods, summary, dialog for the new period. Each
// window's handler does its part and closes its window, which lets control return to the one
// beneath.
TEST_F(CierreDesdeLasVentanas, APersonClosesTheMonthFromTheMainWindow)
{
    InstalarVentanasContables();
    TFormMain principal;
    // What the windows show is copied here while they are open and compared once they have closed.
    struct Visto {
        QString enCurso, propuesto, anterior, estado, transporteDebe, totalCuenta, totalEdificio;
        int filas = 0;
    } visto;
    AlAbrirse<TFormClosePeriod>([&](TFormClosePeriod &v) {
        ASSERT_TRUE(v.DBGrid1->goToRow(fila(*v.DBGrid1, q("NOMBRE"), q("Consorcio de prueba"))));
        visto.enCurso = v.LabelPeriodo->text();
        AlAbrirse<TFormResumen>([&](TFormResumen &r) {
            ui::DBGrid &g = *r.DBGrid1;
            // The rows expected are subaccounts 2 and 20, then the totals 3 and 4. With a single
            // account in the building both totals are 600.00, and the debit cell of the carried
            // balance must be blank, not 0.00.
            visto.filas = g.rowCountShown();
            visto.transporteDebe = g.cellText(fila(g, q("Subcuenta"), 2), 3);
            visto.totalCuenta = g.cellText(fila(g, q("Subcuenta"), 3), 5);
            visto.totalEdificio = g.cellText(fila(g, q("Subcuenta"), 4), 5);
            sinCortes(g);
            AlAbrirse<TFormNewDesc>([&](TFormNewDesc &d) {
                visto.anterior = d.LabelAnterior->text();
                visto.propuesto = d.EditNuevo->text();
                d.BtnAceptar->click();
            });
            r.BtnCerrarPeriodo->click();
            visto.estado = r.StatusBar1->text();
            r.close();
        });
        v.BtnVerResumen->click();
        v.close();
    });
    // One answer per message, in order. The question that needs the Yes is the second message,
    // which is why its text is looked for at index 1.
    ui::ScriptedAnswers mensajes({ui::Answer::Ok, ui::Answer::Yes, ui::Answer::Ok});
    principal.AccionMenu(q("TFormClosePeriod"))->trigger();
    // The window that the command opened is reached through a global and outlives its closing, so
    // the test deletes it. The command registry is shared as well, so the names are then
    // registered again with empty handlers and later tests do not start with these windows
    // installed.
    delete FormClosePeriod;
    for (const char *comando : {"TFormClosePeriod", "TFormPeriodos", "TFormCajaEdificio", "TFormResumen", "TFormNewDesc"})
        Comandos::instancia().registrar(q(comando), {});

    EXPECT_EQ(visto.enCurso, q("Enero 2026"));
    EXPECT_EQ(visto.filas, 4); // two subtotals, the account's total and the building's
    EXPECT_EQ(visto.transporteDebe, QString());
    EXPECT_EQ(visto.totalCuenta, q("600.00"));
    EXPECT_EQ(visto.totalEdificio, q("600.00"));
    EXPECT_EQ(visto.anterior, q("Enero 2026"));
    EXPECT_EQ(visto.propuesto, q("Febrero 2026"));
    EXPECT_EQ(visto.estado, q("Listo.."));
    ASSERT_FALSE(mensajes.messages().isEmpty());
    EXPECT_EQ(mensajes.messages().at(1).text,
              q("Esta operación cerrará el período Enero 2026\rdel edificio Consorcio de prueba.\r\rLos totales serán "
                "incluídos en el Estado de Caja.\r\r ¿Desea proceder ahora?"));
    EXPECT_EQ(mensajes.last().text, q("Terminado."));

    // A column name cannot be bound as a value in SQL, so it is put into the text; the callers
    // pass fixed names only.
    const auto estadoDeCaja = [this](const char *campo) {
        return valor(qPrintable(q("SELECT %1 FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 1").arg(q(campo))));
    };
    EXPECT_DOUBLE_EQ(estadoDeCaja("SALDO_IN").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(estadoDeCaja("GASTOS_OUT").toDouble(), 400);
    EXPECT_DOUBLE_EQ(estadoDeCaja("SALDO").toDouble(), 600);
    EXPECT_EQ(estadoDeCaja("TEXTO_IN1").toString(), q("Ingresos por expensas adeudadas"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 1 AND Cerrada = 0").toInt(), 0);
    // The final balance of January opens February: 600 on the credit side of the same account,
    // under subaccount 2, with a detail that names the month it comes from.
    EXPECT_DOUBLE_EQ(valor("SELECT Haber FROM Movimientos WHERE Periodo = 2 AND Cuenta = 0 AND Subcuenta = 2").toDouble(), 600);
    EXPECT_EQ(valor("SELECT Detalle FROM Movimientos WHERE Periodo = 2").toString(), q("Saldo final Enero 2026"));
    // The closing date is the fixture's fixed clock, 1 February 2026, not the day the test runs.
    EXPECT_EQ(valor("SELECT Cierre FROM Periodos WHERE Edificio = 5 AND Periodo = 1").toString(), q("2026-02-01"));
    EXPECT_EQ(valor("SELECT Descripcion FROM Periodos WHERE Edificio = 5 AND Periodo = 2").toString(), q("Febrero 2026"));
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 2);
    // The closing works on tables shared with other windows, so a filter left on would hide rows
    // from them.
    EXPECT_FALSE(dm().Resumen->isFiltered());
    EXPECT_FALSE(dm().Caja_Ed->isFiltered());
}

// Each case stops the closing at a different point, and all must leave the same untouched data.
// They run on one database, so every case relies on the one before having written nothing. The
// case that deletes the period row comes last because nothing puts that row back.
TEST_F(CierreDesdeLasVentanas, WhatStopsTheClosingWritesNothing)
{
    const struct {
        const char *caso;
        std::function<void()> antes;
        std::function<void(TFormNewDesc &)> dialogo;
        QString ultimoMensaje, estado;
    } casos[] = {
        {"cancelling the new period", [] {}, [](TFormNewDesc &d) { d.BtnCancelar->click(); },
         q("Esta operación cerrará el período Enero 2026\rdel edificio Consorcio de prueba.\r\rLos totales serán "
           "incluídos en el Estado de Caja.\r\r ¿Desea proceder ahora?"),
         QString()},
        {"an empty description of the new period",
         [] {},
         [](TFormNewDesc &d) {
             // Blanks alone must be refused just like an empty text. Cancelling afterwards is what
             // ends the dialog, as the refusal keeps it open.
             d.EditNuevo->setText(QStringLiteral("  "));
             d.BtnAceptar->click();
             EXPECT_TRUE(d.isVisible()) << "the dialog stays open to type the description";
             d.BtnCancelar->click();
         },
         q("Debe escribir la descripción del nuevo período."), QString()},
        // The second post is the statement written again once the movements are closed.
        {"a failure once the movements are closed",
         [this] {
             // Only posts are counted, and the count starts when the hook is installed, after the
             // summary was built. The first post passes and the second fails, so work already done
             // has to be undone.
             dm().Database1->setFailureHook(
                 [posts = 0](db::Database::FailurePoint p) mutable { return p == db::Database::FailurePoint::Post && ++posts == 2; });
         },
         Aceptar, QString(), QString()},
        {"no period row",
         [this] {
             // The row is removed after the summary was built, so the summary itself succeeds and
             // the closing is what finds it missing.
             ASSERT_TRUE(dm().Periodos->findKey({5, 1}));
             ASSERT_TRUE(dm().Periodos->deleteRecord());
         },
         // Without the period's description nothing is proposed: the clerk types one.
         [](TFormNewDesc &d) {
             d.EditNuevo->setText(QStringLiteral("Febrero 2026"));
             d.BtnAceptar->click();
         },
         q("Error en el proceso. El periodo deberá\rcerrarse manualmente.\r(No se encontró el edificio y el período en "
           "lalista de períodos existentres)"),
         q("Hubo un error.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        resumir();
        c.antes();
        const QStringList mensajes = cerrar(c.dialogo, {ui::Answer::Yes});
        // The hook is removed before anything is checked, so it cannot reach into the next case.
        dm().Database1->setFailureHook({});
        ASSERT_FALSE(mensajes.isEmpty());
        if (!c.ultimoMensaje.isEmpty())
            EXPECT_EQ(mensajes.last(), c.ultimoMensaje);
        else // what became of the data first, then the engine's own words
            EXPECT_TRUE(mensajes.last().startsWith(q("No se pudo cerrar el período; no se guardó ningún cambio.\r")))
                << mensajes.last().toStdString();
        EXPECT_EQ(estado, c.estado);
        // Two movements, neither closed, means that no opening balance was added for February
        // either. The building stays in period 1, and the busy cursor must be gone on every way
        // out.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos").toInt(), 2);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5 AND Periodo = 2").toInt(), 0);
        EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);
        EXPECT_FALSE(ui::BusyCursor::isBusy());
    }
}

// After the closing the summary shown is of a closed period: its button is off, and a click that
// reached it would not close the next period (never summarised) with this one's figures.
TEST_F(CierreDesdeLasVentanas, TheSummaryClosesItsPeriodOnce)
{
    // Closes the period from the summary and then tries again from the same window, which still
    // shows January's figures although the building is now in February.
    TFormClosePeriod ventana;
    struct Visto {
        bool activoAntes = false, activoDespues = true;
    } visto;
    // More answers than one closing needs: if a second closing did ask, it would get its Yes and
    // go through, and the counts below would show it.
    ui::ScriptedAnswers mensajes(QList<ui::Answer>(4, ui::Answer::Yes)); // each close confirmed
    ventana.show();
    ASSERT_TRUE(ventana.DBGrid1->goToRow(fila(*ventana.DBGrid1, q("NOMBRE"), q("Consorcio de prueba"))));
    AlAbrirse<TFormResumen>([&](TFormResumen &r) {
        visto.activoAntes = r.BtnCerrarPeriodo->isEnabled();
        AlAbrirse<TFormNewDesc>(Aceptar);
        r.BtnCerrarPeriodo->click();
        visto.activoDespues = r.BtnCerrarPeriodo->isEnabled();
        // The handler is called directly because click() does nothing on a disabled button, and
        // the refusal inside the handler is what is being tested.
        r.BtnCerrarPeriodoClick();
        r.close();
    });
    ventana.BtnVerResumen->click();
    ventana.close();

    EXPECT_TRUE(visto.activoAntes);
    EXPECT_FALSE(visto.activoDespues);
    ASSERT_FALSE(mensajes.messages().isEmpty());
    EXPECT_EQ(mensajes.last().text, q("No hay un resumen calculado para cerrar: calcule el resumen del período con "
                                      "\"Ver resumen\" en \"Cerrar Períodos\". No se cerró ningún período."));
    // A second closing would leave the building in period 3 with three period rows and two
    // statements. One open movement in period 2 shows that its opening balance was neither
    // repeated nor closed.
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT Haber FROM Movimientos WHERE Periodo = 2 AND Cuenta = 0 AND Subcuenta = 2").toDouble(), 600);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2 AND Cerrada = 0").toInt(), 1);
}

// Another workstation posts a collection in the period while its summary is shown: the closing
// would close money the summary does not carry, so it closes nothing and asks for the summary
// again; the summary shown can no longer be closed.
TEST_F(CierreDesdeLasVentanas, AMovementPostedWhileTheSummaryIsShownStopsTheClosing)
{
    resumir();
    // A separate session on the same data folder adds a credit of 100 after the summary was built.
    // The ledger now comes to 1000 + 100 - 400 = 700 while the summary still says 600. The insert
    // must have finished before the summary is shown, hence the wait.
    OtraSesion otra(carpeta.carpetaDatos());
    otra.enviar(q("INSERT INTO Movimientos (NroOp, Edificio, Periodo, Cuenta, Subcuenta, Debe, Haber, Cerrada) "
                  "VALUES (1000, 5, 1, 0, 13, 0, 100, 0)"));
    ASSERT_TRUE(otra.esperar());
    // Starts as true so that the check fails if the handler never runs.
    bool activoDespues = true;
    ui::ScriptedAnswers mensajes({ui::Answer::Yes});
    TFormResumen resumen;
    AlAbrirse<TFormResumen>([&](TFormResumen &r) {
        AlAbrirse<TFormNewDesc>(Aceptar);
        r.BtnCerrarPeriodo->click();
        activoDespues = r.BtnCerrarPeriodo->isEnabled();
        r.close();
    });
    resumen.Mostrar({2, 3, 4}, PeriodoResumido{5, 1});

    // The question and the refusal: the change is noticed only after the person has confirmed.
    ASSERT_EQ(mensajes.messages().size(), 2);
    EXPECT_EQ(mensajes.last().text,
              q("Los movimientos del período Enero 2026 del edificio Consorcio de prueba cambiaron desde que se calculó "
                "este resumen: otro usuario registró, modificó o borró alguno. Vuelva a calcularlo con \"Ver resumen\" en "
                "\"Cerrar Períodos\" y revíselo antes de cerrar. No se cerró ningún período."));
    EXPECT_FALSE(activoDespues);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2").toInt(), 0);
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);
}

// A second click on "Cerrar Período" while the closing runs (its status is drawn meanwhile) is
// not taken: the period is closed once, and nothing is asked while the closing holds the lock.
TEST_F(CierreDesdeLasVentanas, AClickWhileTheClosingRunsIsNotTaken)
{
    resumir();
    TFormResumen resumen;
    int clics = 0;
    // The third answer is a spare for a second question that must not come; exactly two messages
    // prove it was never used.
    ui::ScriptedAnswers mensajes({ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Yes});
    AlAbrirse<TFormResumen>([&](TFormResumen &r) {
        AlAbrirse<TFormNewDesc>(Aceptar);
        // Lives only inside this handler, so its count is copied out before the handler ends.
        const OtroClicDuranteLaOperacion otroClic(r.BtnCerrarPeriodo);
        r.BtnCerrarPeriodo->click();
        clics = otroClic.clics;
        r.close();
    });
    resumen.Mostrar({2, 3, 4}, PeriodoResumido{5, 1});

    EXPECT_GT(clics, 0);
    ASSERT_EQ(mensajes.messages().size(), 2);
    EXPECT_EQ(mensajes.last().text, q("Terminado."));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Periodos WHERE Edificio = 5").toInt(), 2);
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 2").toInt(), 1);
    // A movement in period 3 would mean that February had been closed too, by the extra click.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Periodo = 3").toInt(), 0);
}

// A second click on "Ver resumen" while the summary is built is not taken: the summary is shown
// once, and not while the building holds the office's lock (which the test support would fail).
TEST_F(CierreDesdeLasVentanas, AClickWhileTheSummaryIsBuiltIsNotTaken)
{
    const ui::ScriptedAnswers avisos; // what the windows tell on the way, the missing rubros among them
    TFormClosePeriod ventana;
    ventana.show();
    ASSERT_TRUE(ventana.DBGrid1->goToRow(fila(*ventana.DBGrid1, q("NOMBRE"), q("Consorcio de prueba"))));
    int mostrados = 0;
    QTimer cerrarResumenes;
    // A repeating timer closes every summary it finds visible, so a second one would be closed and
    // counted too instead of blocking the test. A closed window is no longer visible and is not
    // counted again.
    QObject::connect(&cerrarResumenes, &QTimer::timeout, [&mostrados] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<TFormResumen *>(w); r && r->isVisible()) {
                ++mostrados;
                r->close();
            }
    });
    cerrarResumenes.start(10);
    int clics = 0;
    {
        // The block ends the extra clicks before the window is closed; the button must be usable
        // again afterwards.
        const OtroClicDuranteLaOperacion otroClic(ventana.BtnVerResumen);
        ventana.BtnVerResumen->click();
        clics = otroClic.clics;
    }
    ventana.close();

    EXPECT_GT(clics, 0);
    EXPECT_EQ(mostrados, 1);
    EXPECT_TRUE(ventana.BtnVerResumen->isEnabled());
    EXPECT_DOUBLE_EQ(valor("SELECT Total FROM Resumen WHERE Edificio = 5 AND Periodo = 1 AND Subcuenta = 3").toDouble(), 600);
}

// A summary shown without being built now (the window opened by itself) closes nothing.
TEST_F(CierreDesdeLasVentanas, ASummaryNotBuiltIsNotClosed)
{
    // A Yes is ready but goes unused: the only message is the refusal, so the check comes before
    // the question.
    const QStringList mensajes = cerrar(Aceptar, {ui::Answer::Yes}, std::nullopt);
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_EQ(mensajes.last(), q("No hay un resumen calculado para cerrar: calcule el resumen del período con \"Ver "
                                 "resumen\" en \"Cerrar Períodos\". No se cerró ningún período."));
    EXPECT_EQ(valor("SELECT PERIODO FROM Edificio WHERE COD = 5").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Caja_ed").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Movimientos WHERE Cerrada = 1").toInt(), 0);
}

// Without rubro 3 there is no code for the account's total row. The person is told as soon as the
// window shows and again on asking for the summary, and no partial summary is left in the table.
TEST_F(CierreDesdeLasVentanas, WithoutTotalCuentaTheSummaryIsRefusedNamingIt)
{
    borrarRubro(3);
    TFormClosePeriod ventana;
    ui::ScriptedAnswers mensajes;
    ventana.show();
    ASSERT_TRUE(ventana.DBGrid1->goToRow(fila(*ventana.DBGrid1, q("NOMBRE"), q("Consorcio de prueba"))));
    ventana.BtnVerResumen->click();
    const QString falta = q("Falta la definición del rubro \"TOTAL CUENTA\".\r(Ir a \"Archivos -> Rubros\" para agregar "
                            "los rubros faltantes)");
    ASSERT_EQ(mensajes.messages().size(), 2); // on showing the window, and on "Ver resumen"
    EXPECT_EQ(mensajes.messages().at(0).text, falta);
    EXPECT_EQ(mensajes.messages().at(1).text, falta);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Resumen").toInt(), 0);
    ventana.close();
}

// A summary of millions, its totals in bold, is read whole at the window's opening size.
TEST_F(CierreDesdeLasVentanas, TheSummarysTotalsAreReadWhole)
{
    // The rows are written straight into the table, since only their display matters here. All
    // three carry the same total, so the cell read below has the same text whichever row comes
    // second.
    const std::pair<int, double> filas[] = {{20, -1234567.89}, {3, -1234567.89}, {4, -1234567.89}};
    for (const auto &[subcuenta, total] : filas)
        agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 1}, {"Fecha", QDate(2026, 1, 31)}, {"Cuenta", 0},
                                {"Subcuenta", subcuenta}, {"Detalle", q("Total Consorcio de prueba")}, {"Debe", 1234567.89},
                                {"Total", total}});
    TFormResumen resumen;
    // Plain show() returns at once, so the grid can be measured from the test itself without a
    // handler.
    resumen.show();
    ASSERT_EQ(resumen.DBGrid1->rowCountShown(), 3);
    EXPECT_EQ(resumen.DBGrid1->cellText(1, 5), q("-1,234,567.89"));
    ColumnasALaVista(*resumen.DBGrid1);
}
