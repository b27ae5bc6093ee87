#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/WholeNumberEdit.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

// A dialog with a box of days (0 to 9999, 30 to begin with) captioned "Período (días):", a box
// after it and a button that counts its clicks, shown.
struct DaysDialog {
    DaysDialog()
    {
        box->setRange(0, 9999);
        box->setValue(30);
        auto *form = new QFormLayout(&dialog);
        form->addRow(q("Período (días):"), box);
        form->addRow(q("Nota:"), other);
        form->addRow(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(box, &QSpinBox::valueChanged, [this](int value) { values << value; });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&dialog));
    }
    void type(const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QDialog dialog;
    ui::WholeNumberEdit *box = new ui::WholeNumberEdit(&dialog);
    QLineEdit *other = new QLineEdit(&dialog);
    QPushButton *button = new QPushButton(q("Aceptar"), &dialog);
    int clicks = 0;
    QList<int> values; // each value the box took
};

} // namespace

// Whatever is typed stays as typed (no key dropped, no digit cut, no sign lost) and nothing is
// told while typing; leaving the box tells once, naming the box by its caption and what it admits
// from the first refusal, and the box keeps the text and the focus. Its value meanwhile is the one
// it had, never the first digits of the text (1234 of 123456); Enter and the window's button are
// told and do nothing.
TEST(WholeNumberEdit, ARefusedTextStaysAsTypedIsToldOnceWhenLeftAndIsNeverTakenByItsFirstDigits)
{
    const struct {
        const char *typed;
        const char *message;
    } cases[] = {
        {"123456", "Período (días): '123456' no cabe en la casilla: admite de 0 a 9999."},
        {"1000000000000000", "Período (días): '1000000000000000' no cabe en la casilla: admite de 0 a 9999."},
        {"1,5", "Período (días): '1,5' no es un número entero: la casilla admite de 0 a 9999."},
        {"1.5", "Período (días): '1.5' no es un número entero: la casilla admite de 0 a 9999."},
        {"-5", "Período (días): '-5' no cabe en la casilla: admite de 0 a 9999."},
        {"7x", "Período (días): '7x' no es un número entero: la casilla admite de 0 a 9999."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DaysDialog d;
        ui::ScriptedAnswers answers;
        d.type(q(c.typed));
        EXPECT_TRUE(answers.messages().isEmpty());
        EXPECT_EQ(d.box->text(), q(c.typed));
        EXPECT_EQ(d.box->value(), 30);
        QTest::keyClick(d.box, Qt::Key_Tab);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text, q(c.message));
        EXPECT_EQ(d.dialog.focusWidget(), d.box);
        QTest::keyClick(d.box, Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(d.button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(answers.messages().size(), 3);
        EXPECT_EQ(d.clicks, 0);
        EXPECT_EQ(d.box->text(), q(c.typed));
        EXPECT_EQ(d.box->value(), 30);
        // Whatever the box took on the way was given back: the last value it told is the one it had.
        EXPECT_TRUE(d.values.isEmpty() || d.values.last() == 30);
    }
}

// A number the box admits, typed or pasted, is its value at once; a text pasted that it does not
// admit ("$ 1.234,56" copied from another program) is kept as pasted and told when the box is left.
TEST(WholeNumberEdit, ANumberItAdmitsIsItsValueAndAPastedTextIsToldWhenLeft)
{
    DaysDialog d;
    ui::ScriptedAnswers answers;
    d.type(q("45"));
    EXPECT_EQ(d.box->value(), 45);
    QTest::keyClick(d.box, Qt::Key_Tab);
    EXPECT_EQ(d.dialog.focusWidget(), d.other);
    QApplication::clipboard()->setText(q("$ 1.234,56"));
    d.box->setFocus();
    d.box->selectAll();
    QTest::keyClick(d.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_EQ(d.box->text(), q("$ 1.234,56"));
    QTest::keyClick(d.box, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("Período (días): '$ 1.234,56' no es un número entero: la casilla admite de 0 a 9999."));
    EXPECT_EQ(d.box->value(), 45);
}

// A box that may stay empty shows its least value blank: emptied, it is that value without a
// word, and the numbers it admits start above it. Any other box refuses to be left empty.
TEST(WholeNumberEdit, AnEmptiedBoxIsItsBlankLeastValueOrIsRefused)
{
    DaysDialog d;
    ui::ScriptedAnswers answers;
    d.type(QString());
    QTest::keyClick(d.box, Qt::Key_Delete);
    QTest::keyClick(d.box, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("Período (días): Falta el número: la casilla admite de 0 a 9999."));

    DaysDialog blank;
    blank.box->setRange(-1, 9999);
    blank.box->setSpecialValueText(q(" "));
    blank.type(QString());
    QTest::keyClick(blank.box, Qt::Key_Delete);
    QTest::keyClick(blank.box, Qt::Key_Tab);
    EXPECT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(blank.box->value(), -1);
    blank.type(q("-1"));
    QTest::keyClick(blank.box, Qt::Key_Tab);
    ASSERT_EQ(answers.messages().size(), 2);
    EXPECT_EQ(answers.last().text, q("Período (días): '-1' no cabe en la casilla: admite de 0 a 9999."));
}
