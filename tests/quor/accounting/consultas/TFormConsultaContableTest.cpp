/*
 * Runs the accounting query window against a few movements of two buildings and follows its
 * filters, totals, search, detail windows, notes and in-place editing. The window, its search box
 * and its detail box work on the one shared Movimientos table, so the tests read that table's
 * current record or filter to see what a click did. The open window is held in the global
 * FormConsultaContable, which abrir() fills and TearDown() deletes. The first test instead opens
 * it from the main window's menu and works on it from a callback.
 */
#include "LibroDePrueba.h"

#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/VentanasContables.h"
#include "quor/accounting/consultas/TFormBuscarMovimientos.h"
#include "quor/accounting/consultas/TFormConsultaContable.h"
#include "quor/accounting/consultas/TFormDetalleContable.h"
#include "quor/accounting/consultas/TFormDetalleMovimiento.h"
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/ClavesRespondidas.h"
#include "tests/support/GridTyping.h"
#include "tests/support/VentanaAbierta.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Types as a person would, replacing what the box holds, then calls interpretText so that value()
// takes the typed number without waiting for Enter or for the box to lose focus.
void Escribir(QSpinBox *edit, const QString &texto)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    edit->interpretText();
}

// The query window over the test folder, shown as the main window shows it (but not modally, so
// the test goes on while it is open).
class ConsultaContable : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        // Posted in this order they are records 1 to 5, which the search and detail tests count
        // on. Building 5 adds up to 1500 - 265.50 = 1,234.50 and building 6 to 700 + 1,234.50 +
        // 1,234.50 = 3,169.00.
        movimiento(QDate(2026, 3, 2), q("Cobro expensas Unidad 1"), 0, 1500);
        movimiento(QDate(2026, 3, 3), q("Ascensor: abono mensual"), 265.50, 0, {{"Subcuenta", 20}});
        movimiento(QDate(2026, 3, 3), q("Cobro expensas Torre"), 0, 700, {{"Edificio", 6}});
        movimiento(QDate(2026, 3, 9), q("Cobro expensas Unidad 2"), 0, 1234.50, {{"Edificio", 6}});
        movimiento(QDate(2026, 3, 10), q("Pintura ascensor"), 0, 1234.50, {{"Edificio", 6}});
    }
    // Runs even when an ASSERT has cut the test short, and before the data folder is destroyed, so
    // the window goes while its tables still exist. FormMain is cleared because the main window a
    // test points it to is a local of the test body and is gone by now.
    void TearDown() override
    {
        delete FormConsultaContable;
        FormConsultaContable = nullptr;
        FormMain = nullptr;
    }

    // To be called once per test: a second call would overwrite the global pointer, and TearDown()
    // would then delete the later window alone.
    TFormConsultaContable &abrir()
    {
        FormConsultaContable = new TFormConsultaContable;
        FormConsultaContable->show();
        EXPECT_TRUE(EsperarAperturaDe(*FormConsultaContable));
        return *FormConsultaContable;
    }
    QString detalle() { return dm().Movimientos->fieldByName(q("Detalle"))->asString(); }
    // What the person is told by a click: the texts of the boxes it showed.
    static QStringList avisos(QPushButton *boton)
    {
        ui::ScriptedAnswers respuestas;
        boton->click();
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        return textos;
    }
};

} // namespace

TEST_F(ConsultaContable, APersonOpensItBehindThePasswordFiltersABuildingTotalsAndSearches)
{
    InstalarVentanasContables();
    TFormMain principal;
    PasswordEncriptado = HashDePassword(q("clave"));
    // The window's state is copied out while it is open and checked after trigger() returns, when
    // it has been closed. The callback must be registered before the trigger, since it is what
    // closes the window.
    struct Visto {
        QString estado, total, sinFiltro, encontrado;
        int filas = 0;
        bool buscadorAbierto = false, buscadorCerrado = false;
    } visto;
    AlAbrirse<TFormConsultaContable>([&](TFormConsultaContable &v) {
        // Every movement shows until a filter is applied.
        EXPECT_EQ(v.DBGrid1->rowCountShown(), 5);
        visto.sinFiltro = avisos(v.BtnTotal).join(q("|"));
        Escribir(v.EditEdificio, q("6"));
        v.BtnFiltrar->click();
        visto.estado = v.StatusBar1->text();
        visto.filas = v.DBGrid1->rowCountShown();
        v.BtnTotal->click();
        visto.total = v.LabelTotal->text();
        v.BtnBuscar->click();
        visto.buscadorAbierto = FormBuscarMovimientos && FormBuscarMovimientos->isVisible();
        QTest::keyClicks(FormBuscarMovimientos->EditTexto, q("Pintura"));
        QTest::keyClick(FormBuscarMovimientos->EditTexto, Qt::Key_Return);
        visto.encontrado = detalle();
        v.close();
        visto.buscadorCerrado = !FormBuscarMovimientos->isVisible();
    });
    {
        ClavesRespondidas claves({q("clave")});
        QAction *consulta = principal.AccionMenu(q("TFormConsultaContable"));
        ASSERT_EQ(consulta->text(), q("Con&sulta contable"));
        consulta->trigger();
        EXPECT_EQ(claves.preguntas(), 1);
    }
    // The password and the command list are global and outlive the fixture, so both are reset for
    // the tests that run next in the same process.
    PasswordEncriptado.clear();
    Comandos::instancia().registrar(q("TFormConsultaContable"), {});

    EXPECT_EQ(visto.sinFiltro, q("No se han aplicado filtros a los datos."));
    EXPECT_EQ(visto.estado, q("Sólo movimientos que cumplen: (Edificio = 6)"));
    EXPECT_EQ(visto.filas, 3);
    EXPECT_EQ(visto.total, q("3,169.00"));
    EXPECT_TRUE(visto.buscadorAbierto);
    EXPECT_EQ(visto.encontrado, q("Pintura ascensor"));
    EXPECT_TRUE(visto.buscadorCerrado);
    // Unlike the other readers, the query leaves its filter on the table.
    EXPECT_TRUE(dm().Movimientos->isFiltered());
    EXPECT_EQ(dm().Movimientos->filter(), q("(Edificio = 6)"));
}

// The grid's headings are words for the user, never the names of the fields behind them, and each
// is read whole.
TEST_F(ConsultaContable, TheGridsHeadingsAreCaptionsReadWhole)
{
    TFormConsultaContable &v = abrir();
    const ui::DBGrid &grilla = *v.DBGrid1;
    QStringList titulos;
    for (int c = 0; c < grilla.model()->columnCount(); ++c) {
        titulos << grilla.model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(grilla.fontMetrics().horizontalAdvance(titulos.last()) + 8, grilla.columnWidth(c)) << titulos.last().toStdString();
    }
    // The order matters too: counted from 0, "Cerrada" is column 7 and "Detalle" column 8, the
    // numbers the search test uses for its highlighted cell.
    EXPECT_EQ(titulos, q("Periodo|Edificio|Nro. Operación|Fecha|Hora|Cuenta|Subcuenta|Cerrada|Detalle|Debe|Haber|Subtotal|"
                         "Código|Nombre del edificio|Descripción del período|Cuenta bancaria|Ref")
                           .split(QLatin1Char('|')));
    v.close();
}

TEST_F(ConsultaContable, WithoutTransportsTheTotalAlsoLeavesOutTheCarriedBalances)
{
    movimiento(QDate(2026, 3, 1), q("Transporte"), 0, 100, {{"Subcuenta", 2}});
    movimiento(QDate(2026, 3, 1), q("Mes anterior"), 0, 50, {{"Subcuenta", 900}});
    movimiento(QDate(2026, 3, 1), q("Saldo"), 0, 30, {{"Subcuenta", 1}});
    TFormConsultaContable &v = abrir();
    Escribir(v.EditEdificio, q("5"));
    Escribir(v.EditCuenta, q("0"));
    // Both cases start from the same five movements: 1500 - 265.50 + 100 + 50 + 30 = 1,414.50.
    // Unchecking the box adds just rubro 2 to the filter, which would leave 1,314.50; the total
    // comes to 1,234.50 because it also skips subcuentas 900 and 1, although their rows still pass
    // the filter.
    const struct {
        bool transportes;
        const char *filtro, *total;
    } casos[] = {
        {true, "(Edificio = 5) and (Cuenta = 0)", "1,414.50"},
        {false, "(Edificio = 5) and (Cuenta = 0) and (SUBCUENTA <> 2)", "1,234.50"},
    };
    for (const auto &caso : casos) {
        v.CheckTransportes->setChecked(caso.transportes);
        v.BtnFiltrar->click();
        EXPECT_EQ(dm().Movimientos->filter(), q(caso.filtro));
        v.BtnTotal->click();
        EXPECT_EQ(v.LabelTotal->text(), q(caso.total));
    }
    v.BtnQuitar->click();
    EXPECT_EQ(v.StatusBar1->text(), q("Todos los movimientos"));
    EXPECT_EQ(v.StatusBar1->toolTip(), q("Todos los movimientos"));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}

TEST_F(ConsultaContable, WithoutTransportRubroEachFilterSaysSo)
{
    ASSERT_TRUE(dm().Rubros->findKey({2}));
    ASSERT_TRUE(dm().Rubros->deleteRecord());
    QStringList alMostrar;
    {
        // Set up before the window exists because the warning appears while it is being shown; the
        // block ends it before avisos() makes its own.
        ui::ScriptedAnswers respuestas;
        abrir();
        for (const ui::Message &m : respuestas.messages())
            alMostrar << m.text;
    }
    const QString falta = q("Falta la definición de la cuenta \"TRANSPORTE\".");
    EXPECT_EQ(alMostrar, QStringList{falta});
    FormConsultaContable->CheckTransportes->setChecked(false);
    // With the box unchecked the condition needs the code of "TRANSPORTE", so the filter is
    // refused. Two clicks show that the warning is repeated and not given once and then dropped.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(avisos(FormConsultaContable->BtnFiltrar), QStringList{falta});
    EXPECT_EQ(dm().Movimientos->filter(), QString());
}

TEST_F(ConsultaContable, TheSearchFindsByTextOrAmountAndTellsTheEnd)
{
    TFormConsultaContable &v = abrir();
    v.BtnBuscar->click();
    TFormBuscarMovimientos &b = *FormBuscarMovimientos;
    EXPECT_EQ(b.pos(), QPoint(20, 20));
    EXPECT_EQ(b.DateDesde->date(), QDate::currentDate().addDays(-30));

    EXPECT_EQ(avisos(b.BtnBuscar), QStringList{q("Debe escribir algo que buscar.")});
    EXPECT_EQ(b.focusWidget(), b.EditTexto);

    b.CheckFechas->setChecked(true);
    b.DateDesde->setDate(QDate(2026, 3, 5));
    b.DateHasta->setDate(QDate(2026, 3, 4));
    b.EditTexto->setText(q("ascensor"));
    EXPECT_EQ(avisos(b.BtnBuscar), QStringList{q("Verifique las fechas. El intervalo seleccionado no es válido.\rLa "
                                                 "fecha \"Desde\" debe ser anterior a la fecha \"Hasta\".")});

    // Case counts: "ascensor" is not "Ascensor".
    b.DateDesde->setDate(QDate(2026, 3, 1));
    b.DateHasta->setDate(QDate(2026, 3, 31));
    // The search passes over record 2, "Ascensor: abono mensual", and stops at record 5. The dates
    // are applied as a filter on the shared table, which is why the query window's status bar
    // shows them.
    EXPECT_EQ(avisos(b.BtnBuscar), QStringList());
    EXPECT_EQ(detalle(), q("Pintura ascensor"));
    EXPECT_EQ(v.StatusBar1->text(), q("Sólo movimientos que cumplen: (Fecha >= '01/03/2026') and (Fecha <= '31/03/2026')"));
    EXPECT_TRUE(v.Resaltar);
    EXPECT_EQ(v.TextoResaltado, q("ascensor"));
    // recNo counts from 1 and the grid's rows from 0, so record 5 is row 4. The matching cell,
    // column 8, turns yellow, while its neighbour in column 7 gets no background.
    const int fila = dm().Movimientos->recNo() - 1;
    EXPECT_EQ(v.DBGrid1->gridModel()->data(v.DBGrid1->gridModel()->index(fila, 8), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::yellow));
    EXPECT_FALSE(v.DBGrid1->gridModel()->data(v.DBGrid1->gridModel()->index(fila, 7), Qt::BackgroundRole).isValid());

    // "1,234.50" is an amount in: found by the balance of the movement, and then again by its "Haber".
    b.ComboCampo->setCurrentText(q("Importe"));
    b.EditTexto->setText(q("1,234.50"));
    // A new search does not go on from the current record: the last one ended on record 5, yet
    // this finds record 4. BtnSiguiente does go on, to record 5 with the same amount, and one more
    // click reaches the end. The typed amount is kept for the highlight as 1234.5, without the
    // comma and the last zero.
    EXPECT_EQ(avisos(b.BtnBuscar), QStringList());
    EXPECT_EQ(detalle(), q("Cobro expensas Unidad 2"));
    EXPECT_EQ(v.TextoResaltado, q("1234.5"));
    EXPECT_EQ(avisos(b.BtnSiguiente), QStringList());
    EXPECT_EQ(detalle(), q("Pintura ascensor"));
    EXPECT_EQ(avisos(b.BtnSiguiente), QStringList{q("Se llegó al final de la tabla de Movimientos.")});
}

TEST_F(ConsultaContable, EscStopsARunningSearch)
{
    for (int n = 0; n < 300; ++n)
        movimiento(QDate(2026, 4, 1), q("Gasto %1").arg(n), 1, 0);
    abrir().BtnBuscar->click();
    TFormBuscarMovimientos &b = *FormBuscarMovimientos;
    b.EditTexto->setText(q("no está"));
    // The key has to be queued before the click, because the click does not return until the
    // search is over. No detail contains "no está", so without the key the search would run
    // through all 305 records. The timer can fire in time only if the search lets pending events
    // run as it goes.
    QTimer::singleShot(0, &b, [&b] { QTest::keyClick(&b, Qt::Key_Escape); });
    EXPECT_EQ(avisos(b.BtnBuscar), QStringList());
    EXPECT_TRUE(b.Detener);
    EXPECT_LT(dm().Movimientos->recNo(), 300);
    // Once stopped, Esc closes the window as usual.
    QTest::keyClick(&b, Qt::Key_Escape);
    EXPECT_FALSE(b.isVisible());
}

TEST_F(ConsultaContable, ThePopUpShowsTheMovementInDetailAndWritesItIntoANote)
{
    TFormMain principal;
    FormMain = &principal;
    TFormConsultaContable &v = abrir();
    dm().Movimientos->first();
    dm().Movimientos->next();

    v.VerMas1->trigger();
    ASSERT_TRUE(FormDetalleMovimiento && FormDetalleMovimiento->isVisible());
    EXPECT_EQ(FormDetalleMovimiento->DBSubcuenta->text(), q("MANTENIMIENTO"));
    // The detail window follows the table and does not hold a copy of the row: moving to record 3,
    // the tower's, changes what it shows without opening it again.
    dm().Movimientos->next();
    EXPECT_EQ(FormDetalleMovimiento->DBEdificio->text(), q("Torre Norte"));
    EXPECT_EQ(FormDetalleMovimiento->DBPeriodo->text(), q("Enero 2026"));

    dm().Movimientos->prior();
    QString titulo, cerrada;
    AlAbrirse<TFormDetalleContable>([&](TFormDetalleContable &d) {
        titulo = d.LabelTitulo->text();
        cerrada = d.DBNroOp->text() + q(" ") + d.DBDebe->text() + q(" ") + (d.DBCerrada->isChecked() ? q("Si") : q("No"));
        d.close();
    });
    v.Propiedades1->trigger();
    EXPECT_EQ(titulo, q("Detalle del  registro contable"));
    EXPECT_EQ(cerrada, q("2 265.50 No"));

    v.Anotacion1->trigger();
    ASSERT_EQ(principal.Notas.size(), 1);
    EXPECT_EQ(principal.Notas.first()->windowTitle(), q("Nota #1"));
    const QStringList lineas = principal.Notas.first()->RichEdit1->toPlainText().split(QLatin1Char('\n'));
    // The fifth line, the hour, is compared with itself because no fixed value is expected there;
    // the check below looks at its label. value(4) gives an empty string when the note is shorter,
    // so a short note fails the comparison and is not read past its end.
    EXPECT_EQ(lineas, (QStringList{q("Edificio:\tConsorcio de prueba"), q("Periodo:\t(1) Enero 2026"), q("Nro.Op.:\t2"),
                                   q("Fecha:\t03/03/2026"), lineas.value(4), q("Cuenta:\t(0) Expensas comunes"),
                                   q("SubCuenta: (20) MANTENIMIENTO"), q("Codigo:\t0050"),
                                   q("Detalle:\tAscensor: abono mensual"), q("Estado:\tABIERTA"), q("DEBE:\t$ 265.50"),
                                   q("HABER:\t$ 0.00")}));
    EXPECT_TRUE(lineas.value(4).startsWith(q("Hora: \t")));

    v.close();
    EXPECT_FALSE(FormDetalleMovimiento->isVisible());
}

// Typing changes nothing until "Permitir modificar" is checked; then a detail typed on the third line is posted to that movement when the
// line is left; closing with one still pending asks first, and "No" drops it, so the shared ledger
// table is not left half-edited for the next window that posts through it.
TEST_F(ConsultaContable, WithModifyingAllowedATypedLineIsPostedWhereItWasTypedAndClosingAsksForAPendingOne)
{
    TFormConsultaContable &v = abrir();
    ui::DBGrid &grilla = *v.DBGrid1;
    int columnaDetalle = -1;
    for (int c = 0; c < grilla.model()->columnCount(); ++c)
        if (grilla.model()->headerData(c, Qt::Horizontal).toString() == q("Detalle"))
            columnaDetalle = c;
    ASSERT_GE(columnaDetalle, 0);
    const QString tercero = grilla.cellText(2, columnaDetalle);
    // Asks the database and not the shared table, so a text still waiting in the edited record is
    // not counted: 1 means posted, 0 not posted.
    const auto guardados = [this](const QString &texto) {
        return dm().Database1->scalar(q("SELECT count(*) FROM Movimientos WHERE Detalle = ?"), {texto})->toInt();
    };

    grid_typing::typeInto(grilla, 2, columnaDetalle, q("Antes"));
    EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    v.CheckModificar->click();
    grid_typing::typeInto(grilla, 2, columnaDetalle, q("Corregido"));
    // Down leaves the row and so posts it. One row with the new text and none with the old show
    // that record 3 was changed in place and that no row was added.
    grid_typing::press(grilla, Qt::Key_Down);
    EXPECT_EQ(guardados(q("Antes")), 0);
    EXPECT_EQ(guardados(q("Corregido")), 1);
    EXPECT_EQ(guardados(tercero), 0);
    EXPECT_EQ(grilla.cellText(2, columnaDetalle), q("Corregido"));

    // Closed with the cell still being typed into: "Cancelar" keeps the window and the text.
    grid_typing::typeInto(grilla, 0, columnaDetalle, q("Pendiente"));
    grid_typing::press(grilla, Qt::Key_Tab);
    // The answers are used in order, one for each close(). Tab stayed within the row, so the edit
    // is still unposted and close() asks: Cancel keeps the window and the typed text, No closes it
    // and drops the edit. The table must then be back in Browse with the old detail still stored.
    ui::ScriptedAnswers respuestas({ui::Answer::Cancel, ui::Answer::No});
    v.close();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(grilla.cellText(0, columnaDetalle), q("Pendiente"));
    v.close();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(dm().Movimientos->state(), db::Table::State::Browse);
    EXPECT_EQ(guardados(q("Pendiente")), 0);
    EXPECT_EQ(guardados(q("Cobro expensas Unidad 1")), 1);
}
