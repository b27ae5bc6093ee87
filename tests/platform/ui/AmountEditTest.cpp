#include "platform/ui/AmountEdit.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

// A dialog with an amount box, a second box and a button that counts its clicks, shown.
struct AmountDialog {
    AmountDialog()
    {
        auto *column = new QVBoxLayout(&dialog);
        column->addWidget(amount);
        column->addWidget(other);
        column->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&dialog));
    }
    void type(const QString &text)
    {
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, text);
    }

    QDialog dialog;
    ui::AmountEdit *amount = new ui::AmountEdit(&dialog);
    QLineEdit *other = new QLineEdit(&dialog);
    QPushButton *button = new QPushButton(q("Aceptar"), &dialog);
    int clicks = 0;
};

} // namespace

// A text that would be read as another amount is told when the user first leaves it, and each time
// the user acts on it (Enter, a button); the box keeps it and the focus, its value stays, and the
// mended text is the value.
TEST(AmountEdit, ATextThatIsNoAmountIsToldKeptAndNeverTakenAsAnotherAmount)
{
    const struct {
        const char *typed;
        const char *message;
        double misread; // what a plain spin box makes of it
    } cases[] = {
        {"2o000", "'2o000' no es un valor numérico válido.", 2000},
        {"1.500,50", "'1.500,50' no es un valor numérico válido.", 1.5005},
        {"1500,50", "'1500,50': el separador decimal es el punto (1500.50).", 150050},
        {"0,500", "'0,500': el separador decimal es el punto (0.500).", 500},
        // The box shows two decimals: a third would make the amount taken differ from the one shown.
        {"12.345", "'12.345': un importe lleva como máximo 2 decimales.", 12.345},
        {"0.005", "'0.005': un importe lleva como máximo 2 decimales.", 0.005},
    };
    AmountDialog d;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedAnswers answers;
        d.type(q(c.typed));
        const std::function<void()> leavings[] = {
            [&] { QTest::keyClick(d.amount, Qt::Key_Tab); },
            [&] { QTest::keyClick(d.amount, Qt::Key_Return); },
            [&] { QTest::mouseClick(d.button, Qt::LeftButton); },
        };
        for (const auto &leave : leavings) {
            leave();
            QApplication::processEvents();
        }
        EXPECT_EQ(answers.messages().size(), 3);
        for (const ui::Message &m : answers.messages())
            EXPECT_EQ(m.text, q(c.message));
        EXPECT_EQ(d.amount->text(), q(c.typed));
        EXPECT_EQ(d.dialog.focusWidget(), d.amount);
        EXPECT_NE(d.amount->value(), c.misread);
        EXPECT_EQ(d.clicks, 0);
    }
    d.type(q("1,500.50"));
    QTest::keyClick(d.amount, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(d.amount->value(), 1500.5);
    EXPECT_EQ(d.dialog.focusWidget(), d.other);
    QTest::mouseClick(d.button, Qt::LeftButton);
    EXPECT_EQ(d.clicks, 1);
}

// An amount left out is not taken as 0 behind the user's back: emptied, the box is told by any
// way of leaving it and keeps the focus, and the button pressed is not pressed.
TEST(AmountEdit, AnEmptiedBoxIsRefusedAndKeepsItsLastAmount)
{
    AmountDialog d;
    d.amount->setValue(12345.67);
    ui::ScriptedAnswers answers;
    d.type(q("0,5"));
    QTest::keyClick(d.amount, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 1);
    d.amount->clear();
    for (const auto &leave : std::initializer_list<std::function<void()>>{
             [&] { QTest::keyClick(d.amount, Qt::Key_Tab); },
             [&] { QTest::keyClick(d.amount, Qt::Key_Return); },
             [&] { QTest::mouseClick(d.button, Qt::LeftButton); },
         }) {
        leave();
        QApplication::processEvents();
    }
    ASSERT_EQ(answers.messages().size(), 4);
    for (qsizetype i = 1; i < answers.messages().size(); ++i)
        EXPECT_EQ(answers.messages()[i].text, q("Falta el importe: la casilla no puede quedar vacía."));
    EXPECT_EQ(d.clicks, 0);
    EXPECT_EQ(d.dialog.focusWidget(), d.amount);
    EXPECT_EQ(d.amount->refusal(), ui::AmountEdit::emptyRefusal());
    // Shown by the window, an empty read-only box is no amount typed.
    d.amount->setReadOnly(true);
    EXPECT_TRUE(d.amount->refusal().isEmpty());
}

// A refusal is told once: then the user may go to another control of the window, the box still
// showing what was typed, but every act on the amount (Enter anywhere, a button) is told again and
// goes nowhere; "Cancelar" closes the window without a word.
TEST(AmountEdit, ARefusalIsToldOnceAndLetsTheUserGoButNotAct)
{
    AmountDialog d;
    auto *cancel = new QPushButton(q("Cancelar"), &d.dialog);
    ui::declareCommand(cancel, ui::Command::LeavesWithoutActing);
    d.dialog.layout()->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &d.dialog, &QDialog::reject);
    ui::ScriptedAnswers answers;
    d.type(q("2o000"));
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(d.other, Qt::LeftButton);
        QApplication::processEvents();
    }
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("'2o000' no es un valor numérico válido."));
    EXPECT_EQ(d.dialog.focusWidget(), d.other);
    EXPECT_EQ(d.amount->text(), q("2o000"));
    QTest::keyClicks(d.other, q("nota"));
    EXPECT_EQ(d.other->text(), q("nota"));

    QTest::keyClick(d.other, Qt::Key_Return);
    QApplication::processEvents();
    QTest::mouseClick(d.button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(answers.messages().size(), 3);
    EXPECT_EQ(d.clicks, 0);
    EXPECT_EQ(d.amount->text(), q("2o000"));
    EXPECT_NE(d.amount->value(), 2000);

    QTest::mouseClick(cancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(answers.messages().size(), 3);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
}

// What lets the user leave without a word is the command the window declares to leave, not its
// caption: a declared "Volver" goes through at once, while a "Cerrar" the window did not declare so
// (it may act on what was typed) is an act on the amount, told and stopped.
TEST(AmountEdit, OnlyACommandDeclaredToLeaveGoesThroughARefusal)
{
    const struct {
        const char *caption;
        bool declared;
        int told;
        int clicks;
    } cases[] = {{"Volver", true, 1, 1}, {"Cerrar", false, 2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        AmountDialog d;
        auto *command = new QPushButton(q(c.caption), &d.dialog);
        if (c.declared)
            ui::declareCommand(command, ui::Command::LeavesWithoutActing);
        d.dialog.layout()->addWidget(command);
        int clicks = 0;
        QObject::connect(command, &QPushButton::clicked, [&clicks] { ++clicks; });
        ui::ScriptedAnswers answers;
        d.type(q("2o000"));
        QTest::mouseClick(d.other, Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(command, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(answers.messages().size(), c.told);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// A box where an amount left out means nothing paid of it (the collection desk's) takes an
// emptied box as 0.
TEST(AmountEdit, AnEmptiedBoxToldSoIsZeroWithoutAWord)
{
    AmountDialog d;
    d.amount->setEmptyIsZero(true);
    d.amount->setValue(25);
    ui::ScriptedAnswers answers;
    d.type(QString());
    d.amount->clear();
    QTest::keyClick(d.amount, Qt::Key_Tab);
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_DOUBLE_EQ(d.amount->value(), 0);
}

// A box as it comes takes any amount of the books with its cents, without a window setting it up.
TEST(AmountEdit, TakesTheBooksAmountsWithTheirCents)
{
    AmountDialog d;
    ui::ScriptedAnswers answers;
    for (const char *typed : {"-999,999,999.99", "1234567.89", "12.34", "0.05"}) {
        SCOPED_TRACE(typed);
        d.type(q(typed));
        QTest::keyClick(d.amount, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(d.amount->value(), QString(q(typed)).remove(QLatin1Char(',')).toDouble());
    }
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_EQ(d.amount->text(), q("0.05"));
    d.type(q("1,000,000,000.00"));
    QTest::keyClick(d.amount, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("'1,000,000,000.00': un importe va de -999,999,999.99 a 999,999,999.99."));
}

// An amount pasted as another program shows it ("$ 1.234,56") is told as no number when the box
// is left, as one typed is: never dropped without a word.
TEST(AmountEdit, APastedTextThatIsNoAmountIsTold)
{
    AmountDialog d;
    d.type(q("50"));
    QTest::keyClick(d.amount, Qt::Key_Tab);
    ui::ScriptedAnswers answers;
    QApplication::clipboard()->setText(q("$ 1.234,56"));
    d.amount->setFocus();
    d.amount->selectAll();
    QTest::keyClick(d.amount, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d.amount, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("'$ 1.234,56' no es un valor numérico válido."));
    EXPECT_EQ(d.amount->text(), q("$ 1.234,56"));
    EXPECT_DOUBLE_EQ(d.amount->value(), 50);
}

// While the box that tells a refusal is up (a window of its own, which takes the focus), the amount
// box shows what was typed, not the last amount it took.
TEST(AmountEdit, WhileARefusalIsToldTheBoxShowsWhatWasTyped)
{
    AmountDialog d;
    d.type(q("50"));
    QTest::keyClick(d.amount, Qt::Key_Tab);
    QStringList shown;
    const ui::Answerer previous = ui::MessageBox::setAnswerer([&](const ui::Message &) {
        QDialog box(&d.dialog);
        box.show();
        box.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&box));
        shown << d.amount->text();
        return ui::Answer::Ok;
    });
    for (const char *typed : {"-5x", "12.345", "1000000000"}) {
        d.type(q(typed));
        QTest::keyClick(d.amount, Qt::Key_Return);
    }
    ui::MessageBox::setAnswerer(previous);
    EXPECT_EQ(shown, (QStringList{q("-5x"), q("12.345"), q("1000000000")}));
}
