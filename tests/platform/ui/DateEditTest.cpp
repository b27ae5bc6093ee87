#include "platform/ui/DateEdit.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

const QDate Before(2026, 12, 1);

// A date box showing 01/12/2026, set up as the windows set theirs, in an active window with a
// button to leave to.
struct DateBox {
    DateBox()
    {
        date->setDisplayFormat(q("dd/MM/yyyy"));
        date->setCalendarPopup(true);
        date->setDate(Before);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(date);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The clerk tabs into the box, where the arrows step the day.
    void tabInto()
    {
        button->setFocus();
        date->setFocus(Qt::TabFocusReason);
    }

    // The clerk clicks into the box and types.
    void type(const QString &text)
    {
        QTest::mouseClick(date->findChild<QLineEdit *>(), Qt::LeftButton);
        QTest::keyClicks(date, text);
    }

    QWidget window;
    ui::DateEdit *date = new ui::DateEdit(&window);
    QPushButton *button = new QPushButton(q("Otro"), &window);
    int clicks = 0; // of the button
};

// The ways a clerk ends typing a date.
const struct {
    const char *name;
    std::function<void(DateBox &)> take;
} Ways[] = {
    {"Enter", [](DateBox &box) { QTest::keyClick(box.date, Qt::Key_Return); }},
    {"Tab", [](DateBox &box) { QTest::keyClick(box.date, Qt::Key_Tab); }},
    {"a click elsewhere", [](DateBox &box) { QTest::mouseClick(box.button, Qt::LeftButton); }},
};

} // namespace

// A date typed whole, with or without its slashes, is the box's date once Enter or leaving the
// box takes it; until then the box keeps its date. A text that is no date is told, naming it as
// typed, and the box shows its previous date again; the click that left it so goes nowhere.
TEST(DateEdit, ATypedDateIsTakenOrToldAndThePreviousDateStays)
{
    const struct {
        const char *typed;
        QDate date;          // taken
        const char *message; // or told
    } cases[] = {
        {"25012027", QDate(2027, 1, 25), nullptr},
        {"25/01/2027", QDate(2027, 1, 25), nullptr},
        {"5/1/2027", QDate(2027, 1, 5), nullptr},
        {"29022028", QDate(2028, 2, 29), nullptr},
        {"31/02/2027", Before, "'31/02/2027' no es una fecha válida."},
        {"31022027", Before, "'31/02/2027' no es una fecha válida."},
        {"25/13/2027", Before, "'25/13/2027' no es una fecha válida."},
        {"2501", Before, "'2501' no es una fecha válida."},
        // No key is dropped: an eleventh digit or a letter stays, and makes no date.
        {"25/01/20271", Before, "'25/01/20271' no es una fecha válida."},
        {"2x/01/2027", Before, "'2x/01/2027' no es una fecha válida."},
    };
    for (const auto &way : Ways) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.name) + " " + c.typed);
            DateBox box;
            ui::ScriptedAnswers answers;
            box.type(q(c.typed));
            EXPECT_EQ(box.date->text(), q(c.typed));
            EXPECT_EQ(box.date->date(), Before);
            way.take(box);
            EXPECT_EQ(box.date->date(), c.date);
            EXPECT_EQ(box.date->text(), c.date.toString(q("dd/MM/yyyy")));
            EXPECT_EQ(box.clicks, std::string(way.name) == "a click elsewhere" && !c.message ? 1 : 0);
            if (!c.message) {
                EXPECT_TRUE(answers.messages().isEmpty());
                continue;
            }
            ASSERT_EQ(answers.messages().size(), 1);
            EXPECT_EQ(answers.last().kind, ui::MessageKind::Error);
            EXPECT_EQ(answers.last().text, q(c.message));
        }
    }
}

// The arrow keys and the calendar still set the date, after a date typed too.
TEST(DateEdit, TheArrowKeysAndTheCalendarStillWork)
{
    DateBox box;
    box.tabInto();
    QTest::keyClick(box.date, Qt::Key_Up);
    EXPECT_EQ(box.date->date(), Before.addDays(1));
    box.type(q("25012027"));
    QTest::keyClick(box.date, Qt::Key_Return);
    box.tabInto();
    QTest::keyClick(box.date, Qt::Key_Down);
    EXPECT_EQ(box.date->date(), QDate(2027, 1, 24));
    emit box.date->calendarWidget()->activated(QDate(2027, 3, 10));
    EXPECT_EQ(box.date->date(), QDate(2027, 3, 10));
}

// Esc while typing gives the box its date back.
TEST(DateEdit, EscapeWhileTypingGivesThePreviousDateBack)
{
    DateBox box;
    box.type(q("2501"));
    QTest::keyClick(box.date, Qt::Key_Escape);
    EXPECT_EQ(box.date->text(), q("01/12/2026"));
    QTest::keyClick(box.date, Qt::Key_Return);
    EXPECT_EQ(box.date->date(), Before);
}
