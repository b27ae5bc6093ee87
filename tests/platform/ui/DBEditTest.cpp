#include "platform/db/DataSource.h"
#include "platform/db/storage/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// One row of a table with a field of each kind a typed text must convert to, edited by one
// DBEdit per field in an active window with a button to leave to.
struct EditedRow {
    EditedRow()
    {
        db::Error error;
        database = db::Database::open(folder.path(), &error);
        db::TableLayout layout;
        layout.name = QStringLiteral("Fila");
        layout.fields = {{"COD", db::FieldType::Integer, 0, true}, {"COEF", db::FieldType::Float},
                         {"UNIDADES", db::FieldType::SmallInt},     {"FECHA", db::FieldType::Date},
                         {"HORA", db::FieldType::Time},             {"NOMBRE", db::FieldType::String, 20},
                         {"IMPORTE", db::FieldType::Currency},     {"GASTO", db::FieldType::Float},
                         db::shownAs({"CONVENIO", db::FieldType::Float}, "#0"),
                         db::holding({"TASA", db::FieldType::Float}, db::rate(0, 100))};
        layout.primaryKey = {"COD"};
        EXPECT_TRUE(database->createTable(layout, &error)) << error.message.toStdString();
        EXPECT_TRUE(database->execute(
            "INSERT INTO Fila VALUES (1, 2.5, 3, '2026-12-01', '10:30:00.000', 'Ana', -999999999.99, 150, 305, 3)"));
        table.setDatabase(database);
        table.setTableName("Fila.DB");
        table.setLayout(layout);
        EXPECT_TRUE(table.open());
        // An amount kept as a float that its window shows with two decimals, as an expense sheet's.
        table.fieldByName("GASTO")->setDisplayFormat("#0.00");
        auto *layoutBox = new QVBoxLayout(&window);
        for (const char *field : {"COEF", "UNIDADES", "FECHA", "HORA", "NOMBRE", "IMPORTE", "GASTO", "CONVENIO", "TASA"})
            layoutBox->addWidget(new ui::DBEdit(&source, field, &window));
        layoutBox->addWidget(button);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&window));
    }

    ui::DBEdit *edit(const QString &field) { return window.findChild<ui::DBEdit *>(field); }
    void type(const QString &field, const QString &text)
    {
        edit(field)->setFocus();
        edit(field)->selectAll();
        QTest::keyClicks(edit(field), text);
    }
    QVariant stored(const QString &field)
    {
        db::Table other;
        other.setDatabase(database);
        other.setTableName("Fila.DB");
        other.open();
        return other.fieldByName(field)->value();
    }

    QTemporaryDir folder;
    std::shared_ptr<db::Database> database;
    db::Table table;
    db::DataSource source{&table};
    QWidget window;
    QPushButton *button = new QPushButton("Otro", &window);
};

} // namespace

// A text its field cannot take is said in Spanish, naming the text, when the user leaves the
// edit; the text and the focus stay and the row is not posted, by the window nor by a move.
TEST(DBEdit, ATextItsFieldCannotTakeIsSaidKeptAndNeverPosted)
{
    const struct {
        const char *field;
        const char *typed;
        const char *message;
    } cases[] = {
        {"COEF", "1x5", "'1x5' no es un valor numérico válido."},
        {"COEF", "abc", "'abc' no es un valor numérico válido."},
        {"UNIDADES", "4.o", "'4.o' no es un valor numérico válido."},
        // A whole number is neither rounded nor read in another notation.
        {"UNIDADES", "12.5", "'12.5' no es un número entero."},
        // Nor is a number with a decimal comma pointed to the point, where no fraction goes.
        {"UNIDADES", "1,5", "'1,5' no es un número entero."},
        {"UNIDADES", "1e3", "'1e3' no es un valor numérico válido."},
        {"UNIDADES", "1,2345", "'1,2345' no es un valor numérico válido."},
        {"UNIDADES", "1.234,56", "'1.234,56' no es un valor numérico válido."},
        // A whole number the small field cannot hold is told with the field's bounds.
        {"UNIDADES", "40000", "'40000': el valor va de -32768 a 32767."},
        {"UNIDADES", "-40000", "'-40000': el valor va de -32768 a 32767."},
        {"COEF", "0,215", "'0,215': el separador decimal es el punto (0.215)."},
        {"FECHA", "31/02/2026", "'31/02/2026' no es una fecha válida."},
        {"HORA", "25:10", "'25:10' no es una hora válida."},
        // An amount shows two decimals: a third is refused, zeros too, never rounded away.
        {"IMPORTE", "12.345", "'12.345': un importe lleva como máximo 2 decimales."},
        {"IMPORTE", "150.000", "'150.000': un importe lleva como máximo 2 decimales."},
        // So does an amount kept as a float and shown with two decimals.
        {"GASTO", "150.000", "'150.000': un importe lleva como máximo 2 decimales."},
        {"GASTO", "12.345", "'12.345': un importe lleva como máximo 2 decimales."},
        // A float its layout shows whole takes a whole number only, never a thousand times less.
        {"CONVENIO", "1.000", "'1.000' no es un número entero."},
        {"CONVENIO", "12.5", "'12.5' no es un número entero."},
        // A field that takes no value below zero refuses one.
        {"TASA", "-3.2", "'-3.2': el valor no puede ser negativo."},
        // A rate beyond its range is told as a rate, never as an amount.
        {"TASA", "150", "'150': una tasa va de 0 a 100."},
        {"TASA", "1000000000000000", "'1000000000000000': una tasa va de 0 a 100."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EditedRow row;
        const QVariant before = row.stored(c.field);
        row.type(c.field, c.typed);
        ui::ScriptedAnswers answers;
        QTest::mouseClick(row.button, Qt::LeftButton);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().kind, ui::MessageKind::Error);
        EXPECT_EQ(answers.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(row.edit(c.field)->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(row.edit(c.field)->hasFocus());

        // The click that left the edit already told the user: the post it starts is refused quietly.
        EXPECT_FALSE(row.table.post());
        EXPECT_EQ(answers.messages().size(), 1);
        // Asked again, the user is told again, and moving off the row does not post either.
        EXPECT_FALSE(row.table.post());
        EXPECT_FALSE(row.table.refresh());
        EXPECT_EQ(answers.messages().size(), 3);
        EXPECT_EQ(row.table.state(), db::Table::State::Edit);
        EXPECT_EQ(row.stored(c.field), before);
        EXPECT_EQ(row.edit(c.field)->text(), QString::fromUtf8(c.typed));
    }
}

TEST(DBEdit, AMendedTextPostsAndACancelShowsTheFieldAgain)
{
    EditedRow row;
    ui::ScriptedAnswers answers;
    row.type("FECHA", "15/12/2026");
    row.type("COEF", "1x5");
    EXPECT_FALSE(row.table.post());
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_TRUE(row.edit("COEF")->hasFocus());

    row.type("COEF", "1.5");
    EXPECT_TRUE(row.table.post()) << row.table.lastError().message.toStdString();
    EXPECT_DOUBLE_EQ(row.stored("COEF").toDouble(), 1.5);
    EXPECT_EQ(row.stored("FECHA").toDate(), QDate(2026, 12, 15));

    // Cancelling drops what could not be taken: the field shows again and nothing holds the row.
    row.type("COEF", "2,x");
    row.table.cancel();
    EXPECT_EQ(row.edit("COEF")->text(), "1.5");
    ASSERT_TRUE(row.table.edit());
    row.type("NOMBRE", "Luis");
    EXPECT_TRUE(row.table.post());
    EXPECT_EQ(row.stored("NOMBRE").toString(), "Luis");
    EXPECT_EQ(answers.messages().size(), 1);
}

// The first keys of a refused text are no value of the row ("1" of "1,5", "150.00" of "150.000"):
// while the edit holds the text the field keeps what the edit showed, so Esc, which drops the
// text, shows it again, and the row then posted stores what was there.
TEST(DBEdit, TheFirstKeysOfARefusedTextNeverStayInTheRow)
{
    const struct {
        const char *field;
        const char *typed;
    } cases[] = {{"COEF", "1,5"}, {"UNIDADES", "12.5"}, {"GASTO", "150.000"}, {"CONVENIO", "1.000"}, {"IMPORTE", "12.345"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EditedRow row;
        ui::ScriptedAnswers answers;
        const QVariant before = row.table.fieldByName(c.field)->value();
        const QString shown = row.edit(c.field)->text();
        row.type(c.field, c.typed);
        EXPECT_EQ(row.table.fieldByName(c.field)->value(), before);
        QTest::keyClick(row.edit(c.field), Qt::Key_Escape);
        row.button->setFocus();
        EXPECT_EQ(row.edit(c.field)->text(), shown);
        EXPECT_TRUE(row.table.post()) << row.table.lastError().message.toStdString();
        EXPECT_EQ(row.stored(c.field), before);
        EXPECT_TRUE(answers.messages().isEmpty());
    }
}

// What the fields of the last test refuse, written as they take it, is taken whole and shown as held.
TEST(DBEdit, ANumberWrittenAsItsFieldShowsItIsTakenAsTyped)
{
    EditedRow row;
    ui::ScriptedAnswers answers;
    row.type("GASTO", "150000.50");
    row.type("CONVENIO", "1000");
    row.type("TASA", "3.2");
    row.button->setFocus();
    EXPECT_TRUE(row.table.post()) << row.table.lastError().message.toStdString();
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_DOUBLE_EQ(row.stored("GASTO").toDouble(), 150000.5);
    EXPECT_DOUBLE_EQ(row.stored("CONVENIO").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(row.stored("TASA").toDouble(), 3.2);
    EXPECT_EQ(row.edit("GASTO")->text(), "150000.50");
    EXPECT_EQ(row.edit("CONVENIO")->text(), "1000");
}

// However little room its window gives it, an amount box shows the largest amount whole.
TEST(DBEdit, AnAmountShowsWholeInANarrowWindow)
{
    EditedRow row;
    row.window.resize(40, row.window.height());
    const ui::DBEdit *amount = row.edit("IMPORTE");
    EXPECT_EQ(amount->text(), "-999,999,999.99");
    QStyleOptionFrame frame;
    frame.initFrom(amount);
    frame.lineWidth = amount->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, amount);
    const QRect inside = amount->style()->subElementRect(QStyle::SE_LineEditContents, &frame, amount);
    // QLineEdit keeps 2 pixels each side of its text.
    EXPECT_LE(amount->fontMetrics().horizontalAdvance(amount->text()), inside.width() - 4);
}
