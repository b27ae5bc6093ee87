#include "platform/ui/ScriptedAnswers.h"
#include "tests/platform/ui/GridOnATable.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/MensajesMostrados.h"
#include "tests/support/SanitizadorDeDirecciones.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>

using namespace grid_typing;

TEST_F(GridOnATable, ShowsStoredAndCalculatedFieldsAndFollowsTheTableBothWays)
{
    openGrid();
    EXPECT_EQ(grid->rowCountShown(), 3);
    EXPECT_EQ(grid->cellText(1, Detalle), q("Gasto 2"));
    EXPECT_EQ(grid->cellText(1, Importe), q("201.00"));
    EXPECT_EQ(grid->cellText(1, Fecha), q("01/03/2026"));
    EXPECT_EQ(grid->cellText(1, Doble), q("402.00"));
    EXPECT_EQ(grid->model()->data(grid->model()->index(1, Importe), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));

    ASSERT_TRUE(table.last());
    EXPECT_EQ(grid->currentIndex().row(), 2);
    clickCell(*grid, 0, Detalle);
    EXPECT_EQ(table.recNo(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(table.recNo(), 2);
}

// A typed change stays in the row until the row is left or Enter posts it; the cell shows it
// meanwhile, and what is stored does not change until then.
TEST_F(GridOnATable, ATypedChangeIsPostedOnlyWhenTheRowIsLeftOrEnterIsPressed)
{
    const struct {
        const char *name;
        std::function<void(ui::DBGrid &)> leave;
    } ways[] = {
        {"a click on another row", [](ui::DBGrid &g) { clickCell(g, 2, Detalle); }},
        {"the down arrow", [](ui::DBGrid &g) { press(g, Qt::Key_Down); }},
        {"Enter", [](ui::DBGrid &g) { press(g, Qt::Key_Return); }},
    };
    openGrid();
    int numero = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString detail = q("Cambiado %1").arg(++numero);
        table.first();
        table.moveBy(numero - 1);
        typeInto(*grid, numero - 1, Detalle, detail);
        press(*grid, Qt::Key_Tab);
        typeInto(*grid, numero - 1, Importe, q("1234.5"));
        press(*grid, Qt::Key_Tab);
        EXPECT_EQ(table.state(), db::Table::State::Edit);
        EXPECT_EQ(grid->cellText(numero - 1, Detalle), detail);
        EXPECT_EQ(grid->cellText(numero - 1, Importe), q("1,234.50"));
        EXPECT_EQ(stored(numero, "DETALLE").toString(), q("Gasto %1").arg(numero));

        way.leave(*grid);
        EXPECT_EQ(table.state(), db::Table::State::Browse);
        EXPECT_EQ(stored(numero, "DETALLE").toString(), detail);
        EXPECT_DOUBLE_EQ(stored(numero, "IMPORTE").toDouble(), 1234.5);
        EXPECT_EQ(grid->cellText(numero - 1, Detalle), detail);
    }
}

// Esc does not drop a row with something typed into it without asking, as closing the window
// asks: "No" drops it, "Cancelar" keeps it pending as typed, "Sí" posts it.
TEST_F(GridOnATable, EscapeAsksBeforeDroppingThePendingRow)
{
    const struct {
        ui::Answer answer;
        db::Table::State state;
        const char *shown, *stored;
    } cases[] = {
        {ui::Answer::No, db::Table::State::Browse, "Gasto 2", "Gasto 2"},
        {ui::Answer::Cancel, db::Table::State::Edit, "No va", "Gasto 2"},
        {ui::Answer::Yes, db::Table::State::Browse, "No va", "No va"},
    };
    openGrid();
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        typeInto(*grid, 1, Detalle, q("No va"));
        press(*grid, Qt::Key_Tab);
        ASSERT_EQ(table.state(), db::Table::State::Edit);
        ui::ScriptedAnswers answers({c.answer});
        press(*grid, Qt::Key_Escape);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text, q("¿Desea guardar los cambios?"));
        EXPECT_EQ(table.state(), c.state);
        EXPECT_EQ(grid->cellText(1, Detalle), q(c.shown));
        EXPECT_EQ(stored(2, "DETALLE").toString(), q(c.stored));
    }
    // A row entered and left untyped goes without a question.
    ASSERT_TRUE(table.append());
    ui::ScriptedAnswers answers;
    press(*grid, Qt::Key_Escape);
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_EQ(table.state(), db::Table::State::Browse);
}

// Esc while an amount is being typed into a cell does not lose it: it goes into the row, and the
// question is about the row with it: "Sí" saves it, "Cancelar" keeps the row pending with it,
// "No" drops the row.
TEST_F(GridOnATable, EscapeInAnOpenCellKeepsTheTypedAmountForTheQuestion)
{
    const struct {
        ui::Answer answer;
        db::Table::State state;
        const char *shown;
        double stored;
    } cases[] = {
        {ui::Answer::No, db::Table::State::Browse, "201.00", 201},
        {ui::Answer::Cancel, db::Table::State::Edit, "250.00", 201},
        {ui::Answer::Yes, db::Table::State::Browse, "250.00", 250},
    };
    openGrid();
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        typeInto(*grid, 1, Importe, q("250"));
        ASSERT_NE(openEditor(*grid), nullptr);
        ui::ScriptedAnswers answers({c.answer});
        press(*grid, Qt::Key_Escape);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text, q("¿Desea guardar los cambios?"));
        EXPECT_EQ(openEditor(*grid), nullptr);
        EXPECT_EQ(table.state(), c.state);
        EXPECT_EQ(grid->cellText(1, Importe), q(c.shown));
        EXPECT_DOUBLE_EQ(stored(2, "IMPORTE").toDouble(), c.stored);
    }
}

TEST_F(GridOnATable, APostRefusedBecauseAnotherProgramChangedTheRowIsToldAndKeepsTheTypedText)
{
    openGrid();
    typeInto(*grid, 0, Detalle, q("Mi cambio"));
    press(*grid, Qt::Key_Tab);
    ASSERT_TRUE(database->execute(QStringLiteral("UPDATE \"Gastos\" SET IMPORTE = 7 WHERE NUMERO = 1")));

    ui::ScriptedAnswers answers;
    clickCell(*grid, 2, Detalle);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("El registro fue modificado por otro usuario"));
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_EQ(grid->cellText(0, Detalle), q("Mi cambio"));
    EXPECT_EQ(stored(1, "DETALLE").toString(), q("Gasto 1"));
}

// A text that is no value of its field's kind is told by name, with the caption of its column,
// stays in the cell's editor with the focus, and nothing is written: not by Tab, not by leaving
// the row, not by Enter.
TEST_F(GridOnATable, TextThatIsNoValueOfItsFieldIsToldAndKeptAndNothingIsPosted)
{
    const struct {
        Column column;
        const char *typed;
        const char *message;
    } cases[] = {
        {Importe, "15O000", "Importe: '15O000' no es un valor numérico válido."},
        {Fecha, "31/02/2026", "Fecha: '31/02/2026' no es una fecha válida."},
        {Importe, "1500,50", "Importe: '1500,50': el separador decimal es el punto (1500.50)."},
        {Importe, "1.500,50", "Importe: '1.500,50' no es un valor numérico válido."},
        // An amount cell shows two decimals: a third is refused, zeros too, never rounded away.
        {Importe, "12.345", "Importe: '12.345': un importe lleva como máximo 2 decimales."},
        {Importe, "150.000", "Importe: '150.000': un importe lleva como máximo 2 decimales."},
        {Importe, "+5", "Importe: '+5' no es un valor numérico válido."},
        // So does an amount kept as a float that its column shows with two decimals.
        {Gasto, "150.000", "Gasto: '150.000': un importe lleva como máximo 2 decimales."},
        {Gasto, "12.500", "Gasto: '12.500': un importe lleva como máximo 2 decimales."},
        {Gasto, "12.345", "Gasto: '12.345': un importe lleva como máximo 2 decimales."},
        // A field that takes no value below zero refuses one.
        {Tasa, "-3.2", "Tasa: '-3.2': el valor no puede ser negativo."},
    };
    openGrid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedAnswers answers;
        typeInto(*grid, 1, c.column, q(c.typed));
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
            press(*grid, key);
            ASSERT_FALSE(answers.messages().isEmpty());
            EXPECT_EQ(answers.last().text, q(c.message));
            QLineEdit *editor = openEditor(*grid);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), q(c.typed));
            EXPECT_TRUE(editor->hasFocus());
            EXPECT_EQ(grid->currentIndex().row(), 1);
        }
        EXPECT_EQ(answers.messages().size(), 3);
        EXPECT_EQ(table.state(), db::Table::State::Browse);
        press(*grid, Qt::Key_Escape);
    }
    EXPECT_DOUBLE_EQ(stored(2, "IMPORTE").toDouble(), 201);
    EXPECT_EQ(stored(2, "FECHA").toDate(), QDate(2026, 3, 1));
}

TEST_F(GridOnATable, AHundredThousandRowsOpenAndScrollToTheEndReadingAWindowAtATime)
{
    const auto residentKiB = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return 0LL;
    };
    openGrid(100000);
    EXPECT_EQ(grid->rowCountShown(), 100000);
    const qint64 before = residentKiB();
    for (int step = 0; step < 10; ++step) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() * step / 9);
        QApplication::processEvents();
        grid->viewport()->grab();
        EXPECT_LE(grid->gridModel()->rowsHeld(), 100);
    }
    EXPECT_EQ(grid->cellText(99999, Detalle), q("Gasto 100000"));
    // The address sanitizer sets freed memory aside instead of reusing it: there the rows held
    // tell the window, and the memory says nothing.
    if (!kSanitizadorDeDirecciones)
        EXPECT_LT(residentKiB() - before, 4096);
    clickCell(*grid, 99999, Numero);
    EXPECT_EQ(table.fieldByName(QStringLiteral("NUMERO"))->asInteger(), 100000);
}

TEST_F(GridOnATable, AStyleHookColoursTheRowItChooses)
{
    openGrid();
    grid->setCellStyle([this](int row, int, int role) -> QVariant {
        if (role == Qt::BackgroundRole && grid->fieldValue(row, q("NUMERO")).toInt() == 2)
            return QColor(Qt::red);
        return {};
    });
    table.first();
    const QImage picture = grid->viewport()->grab().toImage();
    const auto colourAt = [&](int row) {
        return picture.pixelColor(grid->visualRect(grid->model()->index(row, Fecha)).topRight() + QPoint(-3, 3));
    };
    EXPECT_EQ(colourAt(1), QColor(Qt::red));
    EXPECT_NE(colourAt(2), QColor(Qt::red));
}

// The group's caption is painted once across both of its columns (its text crosses the line
// between them), over their own captions.
TEST_F(GridOnATable, AGroupCaptionIsPaintedOverItsColumns)
{
    openGrid();
    grid->setColumnTitle(Importe, q("Uno"));
    grid->setColumnTitle(Fecha, q("Dos"));
    grid->setColumnWidth(Importe, 60);
    grid->setColumnWidth(Fecha, 60);
    grid->setGroups({{q("Importe y vencimiento del pago"), Importe, Fecha}});
    QApplication::processEvents();
    QHeaderView &header = *grid->horizontalHeader();
    ASSERT_GE(header.height(), 2 * header.fontMetrics().height());
    const QImage picture = header.grab().toImage();
    const int between = header.sectionViewportPosition(Fecha);
    const auto inkIn = [&](int left, int right, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (qGray(picture.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    const int half = header.height() / 2;
    EXPECT_TRUE(inkIn(between - 20, between - 2, 2, half - 2)) << "the caption's left half";
    EXPECT_TRUE(inkIn(between + 2, between + 20, 2, half - 2)) << "the caption's right half";
    EXPECT_TRUE(inkIn(between - 60, between, half, header.height())) << "the first column's own caption";
    EXPECT_TRUE(inkIn(between, between + 60, half, header.height())) << "the second column's own caption";
}

TEST_F(GridOnATable, SelectedRowsComeInTheOrderTheUserSelectedThem)
{
    openGrid();
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    clickCell(*grid, 2, Detalle);
    clickCell(*grid, 0, Detalle, Qt::ControlModifier);
    clickCell(*grid, 1, Detalle, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRowsInOrder(), (QList<int>{2, 0, 1}));
    clickCell(*grid, 0, Detalle, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRowsInOrder(), (QList<int>{2, 1}));
}

// A name longer than its column's declared width shows whole: the column takes the room the other
// columns do not need, rather than shortening the name with "…"; a column the user drags to
// another width keeps it.
TEST_F(GridOnATable, AColumnTakesTheRoomItsTextsNeed)
{
    openGrid();
    grid->resize(900, 300);
    ASSERT_TRUE(table.first());
    ASSERT_TRUE(table.edit());
    table.fieldByName(q("DETALLE"))->setValue(q("Reparación de la bomba de agua del edificio"));
    ASSERT_TRUE(table.post());
    EXPECT_TRUE(QTest::qWaitFor([&] { return TextosCortadosEnLista(*grid).isEmpty(); }, 60000))
        << TextosCortadosEnLista(*grid).join(u'\n').toStdString();
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "no scroll bar while the other columns have room";
}

// Where the code moves the table, that row is the one highlighted: a row the user picked before
// does not stay highlighted while the window reads another. A move to a row among those picked
// keeps them all.
TEST_F(GridOnATable, TheRowTheCodeMovesToIsTheOneHighlighted)
{
    openGrid();
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    clickCell(*grid, 2, Detalle);
    ASSERT_TRUE(table.first());
    EXPECT_EQ(grid->selectedRowsInOrder(), QList<int>{0});
    clickCell(*grid, 1, Detalle, Qt::ControlModifier);
    ASSERT_TRUE(table.first());
    EXPECT_EQ(grid->selectedRowsInOrder(), (QList<int>{0, 1}));
}

// The box that tells a refused text is really shown and takes the focus while it is up; after
// it the cell's editor holds the text and has the window's focus, whatever key or click left
// it, nothing was written, and the corrected amount is the one posted.
TEST_F(GridOnATable, AfterTheMessageOfARefusedTextTheEditorKeepsItAndTheCorrectionIsPosted)
{
    const struct {
        const char *leaving;
        std::function<void(ui::DBGrid &)> leave;
    } cases[] = {
        {"Tab", [](ui::DBGrid &g) { press(g, Qt::Key_Tab); }},
        {"Enter", [](ui::DBGrid &g) { press(g, Qt::Key_Return); }},
        {"a click on another row", [](ui::DBGrid &g) { clickCell(g, 2, Detalle); }},
    };
    openGrid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leaving);
        MensajesMostrados told;
        typeInto(*grid, 1, Importe, q("45a"));
        c.leave(*grid);
        // The message, however slow the machine; then a moment in which a second one would show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.textos.isEmpty(); }, 60000));
        QTest::qWait(150);
        EXPECT_EQ(told.textos, QStringList{q("Importe: '45a' no es un valor numérico válido.")});
        QLineEdit *editor = openEditor(*grid);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), q("45a"));
        EXPECT_EQ(grid->window()->focusWidget(), editor);
        EXPECT_EQ(grid->currentIndex().row(), 1);
        EXPECT_EQ(grid->currentIndex().column(), int(Importe));
        EXPECT_DOUBLE_EQ(stored(2, "IMPORTE").toDouble(), 201);

        editor->selectAll();
        QTest::keyClicks(editor, q("45"));
        press(*grid, Qt::Key_Return);
        EXPECT_EQ(told.textos.size(), 1);
        EXPECT_EQ(table.state(), db::Table::State::Browse);
        EXPECT_DOUBLE_EQ(stored(2, "IMPORTE").toDouble(), 45);
        EXPECT_EQ(stored(2, "FECHA").toDate(), QDate(2026, 3, 1));
        ASSERT_TRUE(database->execute(QStringLiteral("UPDATE \"Gastos\" SET IMPORTE = 201 WHERE NUMERO = 2")));
        table.refresh();
    }
}
