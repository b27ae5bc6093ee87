#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/WholeNumberEdit.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

} // namespace

// A text pasted into a whole-number box that it cannot take ("$ 1.234,56" copied from another
// program) is told, naming it, and the box keeps what it had; one it can take is its number. A
// key typed that it cannot take only does not show, as in any spin box.
TEST(WholeNumberEdit, APastedTextItCannotTakeIsToldAndTheBoxKeepsWhatItHad)
{
    QDialog dialog;
    auto *box = new ui::WholeNumberEdit(&dialog);
    box->setRange(0, 999);
    (new QVBoxLayout(&dialog))->addWidget(box);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&dialog));
    const struct {
        const char *pasted;
        const char *message; // empty: taken
        int value;
    } cases[] = {
        {"$ 1.234,56", "'$ 1.234,56' no es un valor numérico válido.", 5},
        {"1.234", "'1.234' no es un número entero.", 5},
        {"5000", "'5000' no cabe en la casilla: admite de 0 a 999.", 5},
        {"12", "", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        box->setValue(5);
        box->setFocus();
        box->selectAll();
        QApplication::clipboard()->setText(q(c.pasted));
        ui::ScriptedAnswers answers;
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        if (*c.message) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages().isEmpty(); }, 5000));
            ASSERT_EQ(answers.messages().size(), 1);
            EXPECT_EQ(answers.last().text, q(c.message));
            EXPECT_EQ(box->text(), q("5"));
        } else {
            QApplication::processEvents();
            EXPECT_TRUE(answers.messages().isEmpty());
        }
        EXPECT_EQ(box->value(), c.value);
    }
    ui::ScriptedAnswers answers;
    box->selectAll();
    QTest::keyClicks(box, q("7x"));
    QApplication::processEvents();
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_EQ(box->text(), q("7"));
}

// A number typed past the box's range (days of 0 to 9999) is not cut to its first digits without a
// word: the digit that would pass the range is told once, naming the number it would make.
TEST(WholeNumberEdit, ANumberTypedPastItsRangeIsToldOnce)
{
    QDialog dialog;
    auto *box = new ui::WholeNumberEdit(&dialog);
    box->setRange(0, 9999);
    (new QVBoxLayout(&dialog))->addWidget(box);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&dialog));
    box->setFocus();
    box->selectAll();
    ui::ScriptedAnswers answers;
    QTest::keyClicks(box, q("1000000000000000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages().isEmpty(); }, 5000));
    QApplication::processEvents();
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, q("'10000' no cabe en la casilla: admite de 0 a 9999."));
    EXPECT_EQ(box->text(), q("1000"));
}
