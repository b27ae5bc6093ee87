#include "platform/ui/Application.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/FugasSinContar.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

// A handler that throws where nobody catches it, run by the event loop, does not end the
// program: the user is told what happened, once the event is over, and the program goes on.
TEST(Application, AnExceptionThatReachesTheEventLoopIsToldAndTheProgramGoesOn)
{
    ASSERT_TRUE(qobject_cast<ui::Application *>(qApp));
    const struct {
        const char *name;
        std::function<void()> thrower;
        QString cause;
    } cases[] = {
        {"a button's click", [] { throw std::overflow_error("importe fuera de rango"); },
         QStringLiteral("Ocurrió un error inesperado: importe fuera de rango.")},
        {"something that is no exception class", [] { throw 7; }, QStringLiteral("Ocurrió un error inesperado.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The throw leaves behind Qt's copy of the click and the guard it kept on the button, made when
        // the button was shown; the program accepts that for its last guard.
        FugasSinContar unwinding;
        ui::ScriptedAnswers answers;
        QPushButton button(QStringLiteral("Cobrar"));
        QObject::connect(&button, &QPushButton::clicked, c.thrower);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages().isEmpty(); }, 60000));
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().kind, ui::MessageKind::Error);
        EXPECT_TRUE(answers.last().text.startsWith(c.cause)) << answers.last().text.toStdString();
        EXPECT_TRUE(answers.last().text.contains(QStringLiteral("El programa sigue abierto."))) << answers.last().text.toStdString();
        // The loop still runs: a timer set now fires.
        bool fired = false;
        QTimer::singleShot(0, [&] { fired = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 60000));
    }
}
