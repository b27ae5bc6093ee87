/*
 * Plays a clerk's work in the sheet window and its new-sheet dialog: adding, typing, changing,
 * accepting, archiving and deleting sheets, and the messages shown when input is refused. Tests
 * seed rows first, show the window, act through clicks, keys or signals, and then compare three
 * views of the result: the widgets, the shared dm tables and the database read by SQL. Modal
 * dialogs are answered from a timer queued before the click, and message boxes by a
 * ScriptedAnswers object that must be alive when the question comes. SQL reads matter where a line
 * may be typed but not yet posted, since they show what was really stored.
 */
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/SpanishLanguage.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "tests/LecturaQueFalla.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTextCharFormat>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Makes both windows and publishes them through the globals, but shows neither, so that each test
// can seed its sheets and lines before the window opens on them.
class VentanaPlanilla : public PlanillaDePrueba
{
protected:
    VentanaPlanilla()
    {
        nueva_ = std::make_unique<TFormNuevaExpensa>();
        planilla_ = std::make_unique<TFormPlanilla>();
        FormNuevaExpensa = nueva_.get();
        FormPlanilla = planilla_.get();
    }
    ~VentanaPlanilla() override
    {
        planilla_->close();
        // Both globals are cleared while the windows still exist; the unique_ptr members destroy
        // them after this body.
        FormPlanilla = nullptr;
        FormNuevaExpensa = nullptr;
    }

    // The new-sheet dialog, once it is up, is answered by `accion`.
    void alAbrirseLaNueva(std::function<void(TFormNuevaExpensa &)> accion)
    {
        // The click that opens the dialog returns only once it closes, so the timer fires within
        // the dialog's own event loop. Call this before the click, and let `accion` end by closing
        // the dialog, or the test waits on. `accion` is captured by copy because this function has
        // returned by the time it runs.
        QTimer::singleShot(0, [this, accion] {
            ASSERT_TRUE(nueva_->isVisible());
            accion(*nueva_);
        });
    }

    // Types `texto` into the cell of the current line's column `columna`, as the grid's editor does.
    void tipear(int columna, const QString &texto)
    {
        // Writes through the model, without opening an editor, so the line is left in edit until
        // enter() posts it. A current line must exist, or the index is invalid and the write is
        // refused.
        ui::DBGrid &grilla = *planilla_->DBGrid2;
        const QModelIndex celda = grilla.model()->index(grilla.currentIndex().row(), columna);
        ASSERT_TRUE(grilla.model()->setData(celda, texto, Qt::EditRole)) << columna;
    }

    void enter()
    {
        QTest::keyClick(planilla_->DBGrid2, Qt::Key_Return);
    }

    std::unique_ptr<TFormNuevaExpensa> nueva_;
    std::unique_ptr<TFormPlanilla> planilla_;
};

} // namespace

TEST_F(VentanaPlanilla, UnaHojaNuevaConLineasEnDosRubrosYSusTotales)
{
    TFormPlanilla &v = *planilla_;
    v.show();
    ASSERT_EQ(v.CBEdificio->count(), 1);
    EXPECT_EQ(v.CBEdificio->currentText(), q("Consorcio de prueba"));
    EXPECT_TRUE(v.PanelNoHayActuales->isVisible());
    EXPECT_FALSE(v.ButtonModificar->isEnabled());
    // Only the building's prorated columns show.
    EXPECT_FALSE(v.DBGrid2->isColumnHidden(4));
    // Amount columns start at grid column 4, after the detail in column 3; total box EditCOL[i]
    // goes with grid column 4 + i. This building uses two, A and B, so column 6 and EditCOL[2] are
    // hidden.
    EXPECT_FALSE(v.DBGrid2->isColumnHidden(5));
    EXPECT_TRUE(v.DBGrid2->isColumnHidden(6));
    EXPECT_EQ(v.DBGrid2->model()->headerData(4, Qt::Horizontal).toString(), q("A"));
    EXPECT_FALSE(v.EditCOL[0]->isHidden());
    EXPECT_TRUE(v.EditCOL[2]->isHidden());

    alAbrirseLaNueva([](TFormNuevaExpensa &d) {
        EXPECT_EQ(d.EditNombre->text(), q("Expensas Ordinarias"));
        d.EditDescrip->setText(q("Enero 2026"));
        // Accepting closes the dialog and lets the click on ButtonNueva return.
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ButtonNueva, Qt::LeftButton);
    ASSERT_FALSE(dm.CtaEdificio->isEmpty());
    EXPECT_EQ(v.DBTextPeriodo->text(), q("Enero 2026"));
    EXPECT_EQ(v.DBTextNumero->text(), q("1"));
    EXPECT_TRUE(v.ButtonModificar->isEnabled());
    EXPECT_TRUE(v.DBGrid2->isVisible());

    // Two lines dropped from the rubro tree into the first rubro, amounts typed, Enter after each.
    const QList<TMyRecord> &nodos = v.Nodos();
    ASSERT_EQ(nodos.size(), 4);
    // Node 1 starts a line in the first rubro, and node 3, further down, one in the second.
    v.SoltarNodo(nodos.at(1));
    tipear(4, q("10"));
    enter();
    v.Agregar1->trigger();
    // The added line gets its item number by itself, before anything is typed into it.
    EXPECT_EQ(v.DBGrid2->model()->index(v.DBGrid2->currentIndex().row(), 0).data().toString(), q("10"));
    tipear(3, q("Gastos bancarios"));
    tipear(4, q("20"));
    enter();
    EXPECT_EQ(v.Insertarsubtotal1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    v.Insertarsubtotal1->trigger(); // the rubro's subtotal
    // The second rubro: 0.1 + 0.2 in column A, and 5 in column B.
    v.SoltarNodo(nodos.at(3));
    tipear(4, q("0.1"));
    tipear(5, q("5"));
    enter();
    v.Agregar1->trigger();
    tipear(4, q("0.2"));
    enter();

    // Column A adds 10 + 20 + 0.1 + 0.2 = 30.30, and with the 5 of column B the sheet comes to
    // 35.30. The subtotal line of 30 is not added again, or the box would read 60.30. As 0.1 + 0.2
    // is not exactly 0.3 in binary, the text also depends on rounding to two decimals.
    EXPECT_EQ(v.EditCOL[0]->text(), q("30.30"));
    EXPECT_EQ(v.EditCOL[1]->text(), q("5.00"));
    // This sheet has no fixed proration, so the amounts to prorate follow the column totals.
    EXPECT_EQ(v.DBEdit[0]->text(), q("30.30"));
    EXPECT_EQ(v.DBEdit[1]->text(), q("5.00"));
    EXPECT_EQ(v.EditTotal->text(), q("35.30"));
    EXPECT_EQ(v.LabelProrrateoMF->text(), q("Subtotales a prorratear:"));
    // The subtotal is stored as a line of rubro 1 with item 99999, holding 10 + 20 = 30. It is the
    // fifth record beside the four typed lines.
    ASSERT_TRUE(irALinea(1, 99999));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 30);
    EXPECT_EQ(dm.Planillas->recordCount(), 5);
    // What the user reads: the subtotal in its row of the grid, the amounts not cut off.
    bool subtotalVisto = false;
    // Looks through all rows, so the check does not rest on where the grid places the subtotal.
    for (int fila = 0; fila < v.DBGrid2->model()->rowCount(); ++fila)
        subtotalVisto = subtotalVisto || v.DBGrid2->model()->index(fila, 4).data().toString() == q("30.00");
    EXPECT_TRUE(subtotalVisto);
    // Widths are measured with each widget's own font, so the check holds for whatever font the
    // platform gives.
    const QFontMetrics medida(v.EditTotal->font());
    EXPECT_LE(medida.horizontalAdvance(v.EditTotal->text()), v.EditTotal->width());
    const QFontMetrics celdas(v.DBGrid2->font());
    for (int fila = 0; fila < v.DBGrid2->model()->rowCount(); ++fila)
        for (int columna : {0, 4, 5}) {
            const QString texto = v.DBGrid2->model()->index(fila, columna).data().toString();
            EXPECT_LT(celdas.horizontalAdvance(texto), v.DBGrid2->columnWidth(columna)) << texto.toStdString();
        }
}

// Typed as a new user does on a line below the first: the detail, Tab, the amount, Tab, Enter.
TEST_F(VentanaPlanilla, LoTipeadoEnLaTerceraLineaSeGrabaYSeVe)
{
    hoja(1);
    // Items 10, 20 and 30 get amounts 1, 2 and 3.
    for (double item : {10, 20, 30})
        linea(1, 1, item, item / 10);
    TFormPlanilla &v = *planilla_;
    v.show();
    ui::DBGrid &grilla = *v.DBGrid2;
    ASSERT_EQ(grilla.rowCountShown(), 3);
    // Row 2 is the line with item 30, and column 3 its detail.
    grid_typing::typeInto(grilla, 2, 3, q("Pintura del hall"));
    grid_typing::press(grilla, Qt::Key_Tab);
    // Tab must have opened the next cell's editor by itself, since the amount is typed into
    // whatever editor is open now.
    ASSERT_NE(grid_typing::openEditor(grilla), nullptr);
    QTest::keyClicks(grid_typing::openEditor(grilla), q("1234.5"));
    grid_typing::press(grilla, Qt::Key_Tab);
    grid_typing::press(grilla, Qt::Key_Return);

    EXPECT_EQ(dm.Planillas->state(), db::Table::State::Browse);
    // Read by SQL, so a line that only looks saved in the grid would fail here.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT DETALLE FROM Planillas WHERE ITEM = 30")), q("Pintura del hall"));
    EXPECT_DOUBLE_EQ(dm.Database1->scalar(q("SELECT COL1 FROM Planillas WHERE ITEM = 30"))->toDouble(), 1234.5);
    EXPECT_EQ(grilla.cellText(2, 3), q("Pintura del hall"));
    EXPECT_EQ(grilla.cellText(2, 4), q("1234.50"));
    // 1 + 2 + 1234.5 = 1237.50. Commas are dropped so that the check does not depend on how
    // thousands are grouped.
    EXPECT_EQ(v.EditCOL[0]->text().remove(QLatin1Char(',')), q("1237.50")) << "Enter totals the sheet";
}

// An amount with a letter in it is said, stays in its cell, and the line is not posted; so is
// one with more decimals than the cell shows (zeros too: "150.000" is a hundred and fifty
// thousand written with the point between thousands, never 150), never rounded away.
TEST_F(VentanaPlanilla, UnImporteQueLaCeldaNoMuestraSeAvisaYNoSeGraba)
{
    // The first case has a capital letter O among its digits. 12.500 equals 12.5 and would lose
    // nothing by rounding, yet it is refused for its three decimals just as 12.345 is. The "A:" in
    // the messages is the heading of the column.
    const struct {
        const char *tecleado;
        const char *mensaje;
    } casos[] = {
        {"15O000", "A: '15O000' no es un valor numérico válido."},
        {"150.000", "A: '150.000': un importe lleva como máximo 2 decimales."},
        {"12.500", "A: '12.500': un importe lleva como máximo 2 decimales."},
        {"12.345", "A: '12.345': un importe lleva como máximo 2 decimales."},
    };
    hoja(1);
    linea(1, 1, 10, 5);
    TFormPlanilla &v = *planilla_;
    v.show();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        // Made anew for each case, so that the count of one message starts from zero.
        ui::ScriptedAnswers respuestas;
        grid_typing::typeInto(*v.DBGrid2, 0, 4, q(c.tecleado));
        grid_typing::press(*v.DBGrid2, Qt::Key_Return);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(c.mensaje));
        // The editor stays open with the text exactly as typed, so the clerk can correct it.
        ASSERT_NE(grid_typing::openEditor(*v.DBGrid2), nullptr);
        EXPECT_EQ(grid_typing::openEditor(*v.DBGrid2)->text(), q(c.tecleado));
        EXPECT_DOUBLE_EQ(dm.Database1->scalar(q("SELECT COL1 FROM Planillas"))->toDouble(), 5);
        // Gives up the refused text before the next case types into the same cell.
        grid_typing::press(*v.DBGrid2, Qt::Key_Escape);
    }
}

// Esc in the grid on a line being typed asks, as closing the window does, also while the amount
// is still in its cell's editor (it goes into the line for the question): Cancelar keeps the line
// as typed, Sí accepts it as Enter does (posted, totals counted).
TEST_F(VentanaPlanilla, EscapeConUnaLineaAMedioTipearPregunta)
{
    // `mostrado` is `importe` as the grid formats it, with two decimals, so 250 reads 250.00. The
    // flag tells whether Esc arrives while the amount is still in its editor.
    const struct {
        const char *como;
        const char *detalle, *importe, *mostrado;
        bool importeEnSuCelda;
    } casos[] = {
        {"con el importe ya dejado", "Pintura del hall", "250", "250.00", false},
        {"con el importe aún en su celda", "Pintura del patio", "300", "300.00", true},
    };
    hoja(1);
    linea(1, 1, 10, 5);
    TFormPlanilla &v = *planilla_;
    v.show();
    ui::DBGrid &grilla = *v.DBGrid2;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.como);
        // The second case starts from what the first one stored: this is 5 on the first pass and
        // 250 on the second.
        const double guardado = dm.Database1->scalar(q("SELECT COL1 FROM Planillas"))->toDouble();
        grid_typing::typeInto(grilla, 0, 3, q(caso.detalle));
        grid_typing::press(grilla, Qt::Key_Tab);
        ASSERT_NE(grid_typing::openEditor(grilla), nullptr);
        QTest::keyClicks(grid_typing::openEditor(grilla), q(caso.importe));
        // This Tab moves the amount out of its editor into the line; without it the editor is
        // still open when Esc is pressed.
        if (!caso.importeEnSuCelda)
            grid_typing::press(grilla, Qt::Key_Tab);
        ASSERT_EQ(dm.Planillas->state(), db::Table::State::Edit);
        {
            // The block ends this script before the one that answers Yes is made.
            ui::ScriptedAnswers respuestas({ui::Answer::Cancel});
            grid_typing::press(grilla, Qt::Key_Escape);
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
            EXPECT_EQ(dm.Planillas->state(), db::Table::State::Edit);
            EXPECT_EQ(grilla.cellText(0, 3), q(caso.detalle));
            // The formatted text shows that the amount reached the line even when Esc found it in
            // the editor, while the database still holds the old one.
            EXPECT_EQ(grilla.cellText(0, 4), q(caso.mostrado));
            EXPECT_DOUBLE_EQ(dm.Database1->scalar(q("SELECT COL1 FROM Planillas"))->toDouble(), guardado);
            EXPECT_TRUE(v.isVisible());
        }
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        grid_typing::press(grilla, Qt::Key_Escape);
        EXPECT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(dm.Planillas->state(), db::Table::State::Browse);
        EXPECT_EQ(*dm.Database1->scalar(q("SELECT DETALLE FROM Planillas")), q(caso.detalle));
        EXPECT_DOUBLE_EQ(dm.Database1->scalar(q("SELECT COL1 FROM Planillas"))->toDouble(), q(caso.importe).toDouble());
        // The sheet has a single line, so the column total equals the amount just accepted.
        EXPECT_EQ(v.EditCOL[0]->text().remove(QLatin1Char(',')), q(caso.mostrado));
    }
}

TEST_F(VentanaPlanilla, LaNuevaHojaRechazaVencimientosAlReves)
{
    planilla_->show();
    // Set inside the queued answer and checked after the click, so the test also fails if the
    // dialog never opened.
    bool rechazada = false;
    alAbrirseLaNueva([&rechazada](TFormNuevaExpensa &d) {
        ui::ScriptedAnswers respuestas;
        // One day before the first due date is enough to be refused; the label warns at once,
        // before Accept is pressed.
        d.DatePicker2->setDate(d.DatePicker1->date().addDays(-1));
        EXPECT_EQ(d.LabelDiaSemana2->text(), q(" Error"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        rechazada = respuestas.messages().size() == 1
                    && respuestas.last().text == q("El segundo vencimiento debe ser posterior al primer vencimiento.");
        // A refusal leaves the dialog open for correction.
        EXPECT_TRUE(d.isVisible());
        // Puts the dates back in order before leaving by Cancel, which must create no sheet.
        d.DatePicker2->setDate(d.DatePicker1->date());
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(planilla_->ButtonNueva, Qt::LeftButton);
    EXPECT_TRUE(rechazada);
    EXPECT_TRUE(dm.CtaEdificio->isEmpty());
}

TEST_F(VentanaPlanilla, LaFlechaTomaElPeriodoYLosDiasDeLaUltimaOrdinaria)
{
    // The last sheet of account 0 supplies the due days, 31 and 5.
    hoja(1, 0, {{q("VENCE"), QDate(2026, 1, 31)}, {q("VENCE2"), QDate(2026, 2, 5)}});
    planilla_->show();
    alAbrirseLaNueva([](TFormNuevaExpensa &d) {
        d.SeleccionarPeriodo(QDate(2026, 1, 5), QDate(2026, 1, 20));
        // The month comes from the chosen period and the days from the last sheet. A period in
        // January moves the dates to February: the 5th keeps its day, and the 31st, which February
        // lacks, becomes the 10th.
        QTest::mouseClick(d.Image1, Qt::LeftButton);
        EXPECT_EQ(d.EditDescrip->text(), q("Enero 2026"));
        EXPECT_EQ(d.EditPeriodo->text(), q("05/01/2026 al 20/01/2026"));
        EXPECT_EQ(d.DatePickerFecha->date(), QDate(2026, 2, 1));
        EXPECT_EQ(d.DatePicker1->date(), QDate(2026, 2, 10)); // no 31st in February
        EXPECT_EQ(d.DatePicker2->date(), QDate(2026, 2, 5));
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(planilla_->ButtonNueva, Qt::LeftButton);
}

// The due days come from the last ordinary sheet: when it cannot be read the clerk reads that,
// with the reason and that no data changed, and the dates stay as they were, never worked out as
// for a building without sheets.
TEST_F(VentanaPlanilla, LaFlechaSinLeerLaUltimaOrdinariaLoDiceYNoCambiaLasFechas)
{
    hoja(1, 0, {{q("VENCE"), QDate(2026, 1, 31)}, {q("VENCE2"), QDate(2026, 2, 5)}});
    planilla_->show();
    // Declared outside the queued answer so that the messages and both snapshots can be compared
    // once the dialog has closed.
    QStringList mensajes, antes, despues;
    const auto fechas = [](TFormNuevaExpensa &d) {
        return QStringList{d.EditDescrip->text(), d.DatePicker1->date().toString(Qt::ISODate),
                           d.DatePicker2->date().toString(Qt::ISODate)};
    };
    alAbrirseLaNueva([&, this](TFormNuevaExpensa &d) {
        d.SeleccionarPeriodo(QDate(2026, 1, 5), QDate(2026, 1, 20));
        antes = fechas(d);
        ui::ScriptedAnswers respuestas;
        {
            // The table is unreadable for this click alone; the block ends before the dialog is
            // compared and cancelled.
            const TablaQueNoSeLee fuera(dm.Edificios, q("CtaEdificio"));
            QTest::mouseClick(d.Image1, Qt::LeftButton);
        }
        // The texts are copied out because `respuestas` ends with the lambda.
        for (const ui::Message &m : respuestas.messages())
            mensajes << m.text;
        despues = fechas(d);
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(planilla_->ButtonNueva, Qt::LeftButton);
    ASSERT_EQ(mensajes.size(), 1);
    // The message names account 0 and building 5, followed by the reason of the failed read.
    EXPECT_TRUE(DiceQueNoSePudoLeer(mensajes.first(), q("No se pudo leer la última planilla de la cuenta 0 del edificio 5: ")));
    EXPECT_EQ(despues, antes);
}

TEST_F(VentanaPlanilla, AceptarSinImputarSoloConSusTeclas)
{
    hoja(1);
    planilla_->show();
    TFormPlanilla &v = *planilla_;
    ASSERT_TRUE(v.ButtonModificar->isEnabled());
    // Without Alt the combination changes nothing: the menu still offers Modificar1 and hides the
    // accept entry.
    QTest::keyClick(v.DBGrid1, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    // Calling the signal emits it, which opens the menu as a right click would; the entries are
    // checked while it is up.
    v.DBGrid1->customContextMenuRequested({1, 1});
    EXPECT_TRUE(v.Modificar1->isEnabled());
    EXPECT_FALSE(v.Aceptarlaliquidacion1->isVisible());
    v.PopupMenu2->hide();

    // With Alt added, the menu swaps its entries: Modificar1 is disabled and the accept entry
    // appears.
    QTest::keyClick(v.DBGrid1, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    v.DBGrid1->customContextMenuRequested({1, 1});
    EXPECT_FALSE(v.Modificar1->isEnabled());
    ASSERT_TRUE(v.Aceptarlaliquidacion1->isVisible());
    v.PopupMenu2->hide();
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.Aceptarlaliquidacion1->trigger();
    // The accepted sheet is marked as liquidated and leaves the current ones, so the panel for
    // having none comes up. The accept entry is hidden again and needs its keys anew.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT LIQUIDADA FROM CtaEdificio")), 1);
    EXPECT_TRUE(v.PanelNoHayActuales->isVisible());
    EXPECT_FALSE(v.Aceptarlaliquidacion1->isVisible());
}

TEST_F(VentanaPlanilla, ModificarRechazaUnNumeroUsadoYLlevaElNuevoALasLineas)
{
    hoja(1, 0, {{q("DESCRIPCIO"), q("Enero 2026")}});
    hoja(2, 0, {{q("DESCRIPCIO"), q("Febrero 2026")}});
    linea(2, 1, 5, 10);
    TFormPlanilla &v = *planilla_;
    v.show();
    // The button acts on the current row of CtaEdificio, so sheet 2 has to be made current first.
    ASSERT_TRUE(dm.CtaEdificio->locate(q("PLANILLA"), {2}));
    alAbrirseLaNueva([](TFormNuevaExpensa &d) {
        EXPECT_TRUE(d.EditNumero->isVisible());
        EXPECT_EQ(d.EditNumero->text(), q("2"));
        ui::ScriptedAnswers respuestas;
        // Number 1 belongs to the January sheet. The refusal keeps the dialog open, so the free
        // number 5 can be tried in the same visit.
        d.EditNumero->setText(q("1"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("El numero de planilla ingresado ya existe y no puede ser utilizado."));
        d.EditNumero->setText(q("5"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.ButtonModificar, Qt::LeftButton);
    EXPECT_EQ(valor(dm.CtaEdificio, "PLANILLA").toInt(), 5);
    EXPECT_EQ(v.DBTextNumero->text(), q("5"));
    // The line was seeded under number 2 and must follow its sheet to 5, or it would be left
    // without one.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Planillas WHERE NUMERO = 5")), 1);
    EXPECT_EQ(dm.Planillas->recordCount(), 1);
}

TEST_F(VentanaPlanilla, LosMontosAProrratearSeTipeanConProrrateoFijo)
{
    // PRORRATEOFIJO makes the amounts to prorate a manual entry, independent of the column totals.
    hoja(1, 0, {{q("PRORRATEOFIJO"), true}});
    linea(1, 1, 5, 10);
    TFormPlanilla &v = *planilla_;
    v.show();
    EXPECT_EQ(v.LabelProrrateoMF->text(), q("Subtotales a prorratear (ingreso manual):"));
    EXPECT_FALSE(v.DBEdit[0]->isReadOnly());
    v.DBEdit[0]->setText(q("123.45"));
    // setText() does not emit editingFinished(), so the signal that the box was left is sent by
    // hand.
    emit v.DBEdit[0]->editingFinished();
    EXPECT_FALSE(v.LabelGuardar->isHidden()); // "Guardar cambios" while the sheet is being edited
    QTest::mouseClick(v.BtnCalculator, Qt::LeftButton);
    // Recalculating brings the column total to the line's 10.00 but must leave the typed 123.45
    // alone.
    EXPECT_EQ(v.EditCOL[0]->text(), q("10.00"));
    EXPECT_EQ(v.DBEdit[0]->text(), q("123.45"));
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR1").toDouble(), 123.45);
}

TEST_F(VentanaPlanilla, BorrarLaHojaPreguntaYSeLlevaSusLineas)
{
    hoja(1);
    linea(1, 1, 5, 10);
    // Gives the sheet an owner's row as well, so that each of the three tables has something to
    // lose.
    Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 5001}});
    TFormPlanilla &v = *planilla_;
    v.show();
    {
        // Answering No comes first, to show that the question alone deletes nothing.
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        QTest::mouseClick(v.ButtonBorrar, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar esta liquidación?"));
        EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio")), 1);
    }
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::mouseClick(v.ButtonBorrar, Qt::LeftButton);
    for (const char *tabla : {"CtaEdificio", "Planillas", "Liquidacion"})
        EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM ") + q(tabla)), 0) << tabla;
    EXPECT_EQ(v.Paneles[1]->text(), q("Listo."));
    // isHidden() looks at the widget's own state, whether or not its parent is on screen.
    EXPECT_FALSE(v.PanelNoHayActuales->isHidden());
    EXPECT_FALSE(v.ButtonBorrar->isEnabled());
}

namespace {

TEST_F(VentanaPlanilla, VerHistoricosMuestraLasPlanillasArchivadasYVuelveALasRecientes)
{
    // Sheet 2 is current and sheet 1 lies in the archive table, so the number read below tells
    // which of the two is on view.
    hoja(2);
    ASSERT_TRUE(dm.Database1->execute(
        q("INSERT INTO CtaEdificioOld (EDIFICIO, PLANILLA, CUENTA, DESCRIPCIO) VALUES (5, 1, 0, 'Enero 2020')")));
    planilla_->show();
    TFormPlanilla &v = *planilla_;
    struct Paso {
        const char *menu, *titulo;
        int planilla;
    };
    // The menu text names the view that a further trigger leads to, and the title the one on
    // screen. So the first trigger shows the archive with "Ver recientes" on offer, and the second
    // goes back to sheet 2.
    for (const Paso &p : {Paso{"Ver recientes", "Planillas históricas", 1}, Paso{"Ver históricos", "Planillas actuales", 2}}) {
        v.Verhistricos1->trigger();
        EXPECT_EQ(v.Verhistricos1->text(), q(p.menu));
        EXPECT_EQ(v.LabelTitle->text(), q(p.titulo));
        ASSERT_EQ(v.DBGrid1->model()->rowCount(), 1);
        // The same dm.CtaEdificio serves both views, so its current row changes from the archived
        // sheet to the recent one.
        EXPECT_EQ(dm.CtaEdificio->fieldByName(q("PLANILLA"))->asInteger(), p.planilla);
    }
}

TEST_F(VentanaPlanilla, SinArchivosVerHistoricosAvisaYNoCambia)
{
    hoja(2);
    // Only the archive of lines is dropped; CtaEdificioOld is left, and the switch is refused all
    // the same.
    ASSERT_TRUE(dm.Database1->dropTable(q("PlanillasOld")));
    planilla_->show();
    ui::ScriptedAnswers respuestas;
    planilla_->Verhistricos1->trigger();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("No se encontró el archivo de planillas históricas")));
    // The text still has its "&", which a switch there and back drops, so the action was not
    // touched.
    EXPECT_EQ(planilla_->Verhistricos1->text(), q("&Ver históricos"));
    EXPECT_EQ(dm.CtaEdificio->fieldByName(q("PLANILLA"))->asInteger(), 2);
}

} // namespace

// A line typed but not yet accepted is asked about when the program ends with the sheet window
// open ("Salir" of the main window): Cancelar keeps both windows and the line as typed, Sí
// accepts it as Enter does (posted, totals counted).
TEST_F(VentanaPlanilla, SalirConUnaLineaPendientePreguntaSiGuardarla)
{
    hoja(1);
    linea(1, 1, 5, 10);
    TFormMain principal;
    TFormPlanilla &v = *planilla_;
    // The sheet window belongs to the main window while the test runs; the fixture keeps it.
    struct Prestada {
        // Hands the window back on leaving the test, even through a failed ASSERT. `prestada` is
        // declared after `principal` and is destroyed first; otherwise the main window would
        // delete a child that planilla_ also owns.
        QWidget &ventana;
        ~Prestada() { ventana.setParent(nullptr, ventana.windowFlags()); }
    } prestada{v};
    // The flags are passed along because setParent() without them would turn the window into an
    // embedded child. Reparenting also hides it, so show() has to come after.
    v.setParent(&principal, v.windowFlags());
    v.show();
    ASSERT_TRUE(irALinea(1, 5));
    tipear(4, q("250"));
    ASSERT_EQ(dm.Planillas->state(), db::Table::State::Edit);
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Cancel});
        // close() returns false because the sheet window's Cancel stops the whole program from
        // ending; the tables stay open too.
        EXPECT_FALSE(principal.close());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(dm.Planillas->state(), db::Table::State::Edit);
        EXPECT_TRUE(dm.CtaEdificio->isOpen());
    }
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    // This time the sheet window is closed on its own, with Yes as the answer.
    v.close();
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_FALSE(v.isVisible());
    // The rows are located again, so the checks do not depend on where closing left the tables.
    ASSERT_TRUE(irALinea(1, 5));
    EXPECT_DOUBLE_EQ(valor(dm.Planillas, "COL1").toDouble(), 250);
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
    // The sheet's stored total took in the new amount, as it does after Enter.
    EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "TOTAL_COL1").toDouble(), 250);
}

// The new-sheet calendar, in Spanish, shows the period's whole month as selected, and then
// whatever period is chosen.
TEST_F(VentanaPlanilla, ElCalendarioDeLaNuevaHojaMarcaElMesEnteroEnCastellano)
{
    const ui::SpanishLanguage castellano(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Made after the program took up Spanish, as every window of the program is.
    nueva_ = std::make_unique<TFormNuevaExpensa>();
    // The assignment above destroyed the fixture's first dialog, so the global must be pointed at
    // the new one before the window uses it.
    FormNuevaExpensa = nueva_.get();
    // Fixes today in December 2026, so the month marked at opening does not depend on the day the
    // test runs.
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    planilla_->show();
    alAbrirseLaNueva([](TFormNuevaExpensa &d) {
        QCalendarWidget &calendario = *d.Calendar1;
        // Qt names the calendar's inner widgets this way; the month button and the day view are
        // reached through those names.
        EXPECT_EQ(calendario.findChild<QToolButton *>("qt_calendar_monthbutton")->text(), q("diciembre"));
        const QAbstractItemModel *dias = calendario.findChild<QTableView *>("qt_calendar_calendarview")->model();
        // Row 0 of the view's model holds the day headings, with Monday in column 1.
        EXPECT_EQ(dias->data(dias->index(0, 1)).toString(), q("lun"));
        // A selected day is known by its text format, whose background is the calendar's highlight
        // brush.
        const QBrush marcado = calendario.palette().brush(QPalette::Highlight);
        const auto marcados = [&calendario, &marcado](QDate desde, QDate hasta) {
            QList<QDate> dias;
            for (QDate dia = desde; dia <= hasta; dia = dia.addDays(1))
                if (calendario.dateTextFormat(dia).background() == marcado)
                    dias << dia;
            return dias;
        };
        // The search also covers November and January, so a mark spilling into a neighbouring
        // month would push the count above 31.
        const QList<QDate> diciembre = marcados(QDate(2026, 11, 1), QDate(2027, 1, 31));
        ASSERT_EQ(diciembre.size(), 31);
        EXPECT_EQ(diciembre.first(), QDate(2026, 12, 1));
        EXPECT_EQ(diciembre.last(), QDate(2026, 12, 31));

        // The period is given backwards and must still be taken as 5 to 20 January: 20 - 5 + 1 =
        // 16 days. December's marks have to be gone, or the count would be higher.
        d.SeleccionarPeriodo(QDate(2027, 1, 20), QDate(2027, 1, 5));
        const QList<QDate> elegidos = marcados(QDate(2026, 11, 1), QDate(2027, 1, 31));
        ASSERT_EQ(elegidos.size(), 16);
        EXPECT_EQ(elegidos.first(), QDate(2027, 1, 5));
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(planilla_->ButtonNueva, Qt::LeftButton);
}

// The totals boxes show the largest amounts whole: every figure inside the box, none scrolled out.
TEST_F(VentanaPlanilla, LasCajasDeTotalesMuestranElImporteEntero)
{
    // The totals are seeded directly, without lines, so the boxes can hold amounts of any length.
    hoja(1, 0, {{q("TOTAL_COL1"), 224567.89}, {q("PRORRATEAR1"), 999999999.99}, {q("TOTAL"), 224567.89}});
    TFormPlanilla &v = *planilla_;
    v.show();
    // Tells whether the whole text fits: the style gives the room inside the frame, the box's own
    // text margins are taken off, and the text's width in the box's font must not exceed the rest.
    const auto entero = [](const QLineEdit *caja) {
        QStyleOptionFrame marco;
        marco.initFrom(caja);
        // initFrom() does not fill in the frame width, which the style needs to work out the
        // contents area.
        marco.lineWidth = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &marco, caja);
        const QRect texto = caja->style()->subElementRect(QStyle::SE_LineEditContents, &marco, caja) - caja->textMargins();
        // QLineEdit keeps 2 pixels on each side of its text.
        return caja->fontMetrics().horizontalAdvance(caja->text()) <= texto.width() - 4;
    };
    EXPECT_EQ(v.EditCOL[0]->text(), q("224567.89"));
    EXPECT_TRUE(entero(v.EditCOL[0]));
    EXPECT_EQ(v.DBEdit[0]->text(), q("999999999.99"));
    EXPECT_TRUE(entero(v.DBEdit[0]));
    EXPECT_EQ(v.EditTotal->text(), q("224567.89"));
    EXPECT_TRUE(entero(v.EditTotal));
}

// A hand-typed amount to prorate that the box would show otherwise is said and not stored.
TEST_F(VentanaPlanilla, UnMontoAProrratearQueNoEsNumeroSeDiceYNoSeGraba)
{
    // These messages carry no column heading, unlike those for a cell of the grid.
    const struct {
        const char *tecleado;
        const char *mensaje;
    } casos[] = {
        {"1x5", "'1x5' no es un valor numérico válido."},
        {"150.000", "'150.000': un importe lleva como máximo 2 decimales."},
        {"12.345", "'12.345': un importe lleva como máximo 2 decimales."},
    };
    // The stored 50 is the value that must survive each refused entry.
    hoja(1, 0, {{q("PRORRATEOFIJO"), true}, {q("PRORRATEAR1"), 50.0}});
    TFormPlanilla &v = *planilla_;
    v.show();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        v.DBEdit[0]->setText(q(c.tecleado));
        ui::ScriptedAnswers respuestas;
        emit v.DBEdit[0]->editingFinished();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(c.mensaje));
        // The refused text stays in the box for correction, while the sheet is not left in edit.
        EXPECT_EQ(v.DBEdit[0]->text(), q(c.tecleado));
        EXPECT_EQ(dm.CtaEdificio->state(), db::Table::State::Browse);
        EXPECT_DOUBLE_EQ(valor(dm.CtaEdificio, "PRORRATEAR1").toDouble(), 50);
    }
}
