#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

ui::Message confirmation(const QString &text)
{
    return {ui::MessageKind::Confirmation, "Confirmar", text,
            {{ui::Answer::Yes, "&Si"}, {ui::Answer::No, "&No"}}, ui::Answer::Yes, ui::Answer::No};
}

// Clicks the button with `text` of the message box that is about to open, and records what the
// box showed.
struct BoxDriver {
    QString buttonText;
    QString shownTitle;
    QString shownText;
    QStringList shownButtons;

    void clickWhenShown()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownTitle = box->windowTitle();
            shownText = box->text();
            for (QAbstractButton *button : box->buttons())
                shownButtons << button->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == buttonText)
                    button->click();
            }
        });
    }
};

} // namespace

TEST(ScriptedAnswers, RecordsEveryMessageAndAnswersFromTheScript)
{
    ui::ScriptedAnswers answers({ui::Answer::No, ui::Answer::Yes});
    EXPECT_EQ(ui::MessageBox::ask(confirmation("¿Borrar?")), ui::Answer::No);
    EXPECT_EQ(ui::MessageBox::ask(confirmation("¿Seguro?")), ui::Answer::Yes);
    // The script has run out: the default button answers.
    EXPECT_EQ(ui::MessageBox::ask(confirmation("¿Otra vez?")), ui::Answer::Yes);

    ASSERT_EQ(answers.messages().size(), 3);
    const ui::Message &first = answers.messages().first();
    EXPECT_EQ(first.kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(first.title, "Confirmar");
    EXPECT_EQ(first.text, "¿Borrar?");
    ASSERT_EQ(first.buttons.size(), 2);
    EXPECT_EQ(first.buttons[1].text, "&No");
    EXPECT_EQ(answers.last().text, "¿Otra vez?");
}

TEST(ScriptedAnswers, NestedGuardsRestoreTheOuterAnswerer)
{
    ui::ScriptedAnswers outer;
    {
        ui::ScriptedAnswers inner({ui::Answer::No});
        ui::MessageBox::ask(confirmation("inner"));
        EXPECT_EQ(inner.messages().size(), 1);
    }
    outer.push(ui::Answer::No);
    EXPECT_EQ(ui::MessageBox::ask(confirmation("outer")), ui::Answer::No);
    ASSERT_EQ(outer.messages().size(), 1);
    EXPECT_EQ(outer.last().text, "outer");
}

TEST(ScriptedAnswers, AnyFunctionCanAnswer)
{
    QStringList seen;
    const ui::Answerer previous = ui::MessageBox::setAnswerer([&](const ui::Message &m) {
        seen << m.text;
        return ui::Answer::Cancel;
    });
    EXPECT_EQ(ui::MessageBox::ask(confirmation("x")), ui::Answer::Cancel);
    ui::MessageBox::setAnswerer(previous);
    EXPECT_EQ(seen, QStringList{"x"});
}

TEST(MessageBox, WithoutAnAnswererShowsARealBoxWithTheGivenTexts)
{
    BoxDriver driver{"&No", {}, {}, {}};
    driver.clickWhenShown();
    EXPECT_EQ(ui::MessageBox::ask(confirmation("Primera línea\rSegunda")), ui::Answer::No);
    EXPECT_EQ(driver.shownTitle, "Confirmar");
    EXPECT_EQ(driver.shownText, "Primera línea\nSegunda");
    EXPECT_TRUE(driver.shownButtons.contains("&Si"));
    EXPECT_TRUE(driver.shownButtons.contains("&No"));
}

TEST(MessageBox, ClosingARealBoxGivesTheEscapeAnswer)
{
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    EXPECT_EQ(ui::MessageBox::ask(confirmation("¿Cerrar?")), ui::Answer::No);
}

// A short text makes a narrow box; its title still shows whole in the title bar, beside the
// icon and the title bar's buttons.
TEST(MessageBox, AShortTextLeavesTheTitleWhole)
{
    for (const char *title : {"Información", "Atención", "Confirmar"}) {
        int shownWidth = 0;
        QTimer::singleShot(0, [&shownWidth] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                shownWidth = box->width();
                box->close();
            }
        });
        ui::MessageBox::ask({ui::MessageKind::Information, QString::fromUtf8(title), "Ok", {{ui::Answer::Ok, "Aceptar"}}});
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The title bar's icon and its three buttons take well over a hundred pixels.
        EXPECT_GE(shownWidth, QFontMetrics(titleFont).horizontalAdvance(QString::fromUtf8(title)) + 120) << title;
    }
}

// A window's first line says that nothing was saved, and the engine's reason after it says so
// again: the box says it once, the reason's other words kept.
TEST(MessageBox, ABoxSaysOnceThatNothingWasSaved)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {"No se pudo ingresar el pago; no se guardó ningún cambio.\rEl servidor no respondió en 1 segundo; la operación se "
         "canceló y no se guardó ningún cambio.",
         "No se pudo ingresar el pago; no se guardó ningún cambio.\rEl servidor no respondió en 1 segundo; la operación se "
         "canceló."},
        {"No se pudo guardar el gasto; no se guardó ningún cambio.\rLa operación se interrumpió; no se guardó ningún cambio. "
         "Se perdió la conexión.",
         "No se pudo guardar el gasto; no se guardó ningún cambio.\rLa operación se interrumpió. Se perdió la conexión."},
        {"La operación no se completó; no se guardó ningún cambio.", "La operación no se completó; no se guardó ningún cambio."},
        {"No se pudo guardar el cheque; no se guardó ningún cambio.\rNo se pudo leer la cuenta B: el servidor no responde.\r"
         "No se cambió ningún dato.",
         "No se pudo guardar el cheque; no se guardó ningún cambio.\rNo se pudo leer la cuenta B: el servidor no responde."},
        {"La lista no se leyó. No se cambió ningún dato. Se leerá de nuevo. No se cambió ningún dato.",
         "La lista no se leyó. No se cambió ningún dato. Se leerá de nuevo."},
        {"Sin nada que decir de lo guardado.", "Sin nada que decir de lo guardado."},
    };
    ui::ScriptedAnswers answers;
    for (const auto &c : cases) {
        ui::MessageBox::ask({ui::MessageKind::Error, QStringLiteral("Error"), QString::fromUtf8(c.text), {}, ui::Answer::Ok,
                             ui::Answer::Ok});
        EXPECT_EQ(answers.last().text.toStdString(), std::string(c.shown));
    }
}

// A window that opens with the server away tells in one box that a list could not be read and
// that a grid could not read its rows; each says that no data changed, and the box says it once.
TEST(MessageBox, TheReadsJoinedInOneBoxSayOnceThatNoDataChanged)
{
    ui::ScriptedAnswers answers;
    {
        ui::MessageBox::Gathering opening;
        for (const char *text : {"No se pudo leer la lista de cuentas: el servidor no responde.\rNo se cambió ningún dato.",
                                 "No se pudieron leer del servidor las filas de esta lista; no se cambió ningún dato. Se "
                                 "mostrarán en cuanto el servidor vuelva a responder."})
            ui::MessageBox::ask({ui::MessageKind::Error, QStringLiteral("Error"), QString::fromUtf8(text),
                                 {{ui::Answer::Ok, QStringLiteral("Aceptar")}}});
    }
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().text.toStdString(),
              "No se pudo leer la lista de cuentas: el servidor no responde.\rNo se cambió ningún dato.\r\rNo se pudieron "
              "leer del servidor las filas de esta lista. Se mostrarán en cuanto el servidor vuelva a responder.");
}

// A box that only tells, asked while another box is up (an outcome the server told meanwhile),
// shows once that box is closed, never on top of it: the user sees one box at a time, in order.
TEST(MessageBox, ABoxThatOnlyTellsWaitsForTheBoxUpToClose)
{
    const auto informacion = [](const QString &texto) {
        return ui::Message{ui::MessageKind::Information, "Información", texto, {{ui::Answer::Ok, "Aceptar"}}};
    };
    QStringList cerradas; // each box's text as the user closes it, with how many boxes were up then
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&cerradas] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        int arriba = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            arriba += qobject_cast<QMessageBox *>(w) && w->isVisible();
        cerradas << box->text() + QStringLiteral(" (%1)").arg(arriba);
        box->close();
    });
    usuario.start(50);
    QTimer::singleShot(0, [&] { ui::MessageBox::ask(informacion("Segundo")); });
    ui::MessageBox::ask(informacion("Primero"));
    EXPECT_TRUE(QTest::qWaitFor([&cerradas] { return cerradas.size() == 2; }, 5000));
    EXPECT_EQ(cerradas, (QStringList{"Primero (1)", "Segundo (1)"}));
}
