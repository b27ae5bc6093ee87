#include "platform/ui/InputBox.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// An input box is as narrow as its prompt; its caption still shows whole in the title bar, beside
// the icon and the title bar's buttons ("Ingres… ueldo" was cut in the middle).
TEST(InputBox, TheCaptionShowsWhole)
{
    for (const char *caption : {"Ingrese el número de recibo de sueldo", "Nuevo recibo de sueldo", "Proveedor nuevo"}) {
        int shownWidth = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&shownWidth, &shownTitle] {
            if (auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                shownWidth = box->width();
                shownTitle = box->windowTitle();
                box->reject();
            }
        });
        EXPECT_EQ(ui::InputBox::ask(QString::fromUtf8(caption), QStringLiteral("Nº:"), QStringLiteral("1")), std::nullopt);
        EXPECT_EQ(shownTitle, QString::fromUtf8(caption));
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The title bar's icon and its three buttons take well over a hundred pixels.
        EXPECT_GE(shownWidth, QFontMetrics(titleFont).horizontalAdvance(QString::fromUtf8(caption)) + 120) << caption;
    }
}

// A text the caller's check refuses is told over the box, which stays with the text as typed and
// the focus on it, until the user types one it takes (or cancels): the caller never receives a
// text it would refuse after the box is gone.
TEST(InputBox, ARefusedTextKeepsTheBoxWithItUntilOneIsTaken)
{
    ui::ScriptedAnswers answers;
    QStringList shown;
    bool stayed = false, focused = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *edit = box->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12-A"));
        QTest::keyClick(edit, Qt::Key_Return);
        stayed = box->isVisible();
        shown << edit->text();
        focused = box->focusWidget() == edit;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const auto numeric = [](const QString &text) {
        bool whole = false;
        text.toInt(&whole);
        return whole ? QString() : QStringLiteral("'%1' no es un número.").arg(text);
    };
    EXPECT_EQ(ui::InputBox::ask(QStringLiteral("Número"), QStringLiteral("Nº:"), QStringLiteral("1"), numeric),
              QStringLiteral("12"));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(shown, QStringList{QStringLiteral("12-A")});
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text, QStringLiteral("'12-A' no es un número."));

    // A scripted box behaves alike: each refused answer is told and shown again as typed.
    ui::ScriptedInput script({QStringLiteral("x"), QStringLiteral("7")});
    EXPECT_EQ(ui::InputBox::ask(QStringLiteral("Número"), QStringLiteral("Nº:"), QStringLiteral("1"), numeric),
              QStringLiteral("7"));
    ASSERT_EQ(script.requests().size(), 2);
    EXPECT_EQ(script.requests().at(1).value, QStringLiteral("x"));
    EXPECT_EQ(script.requests().at(1).refusal, QStringLiteral("'x' no es un número."));
    EXPECT_EQ(answers.messages().size(), 2);
}
