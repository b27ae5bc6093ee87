#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

QColor titleColor = Qt::blue;

class RecordingForm : public ui::FormBase
{
public:
    RecordingForm() : ui::FormBase({[] { return QColor(Qt::white); }, [] { return titleColor; }})
    {
        panel = new QWidget(this);
        setTitlePanel(panel);
    }

    QWidget *panel;
    QStringList hooks;

protected:
    void FormShow() override { hooks << "show"; }
    void FormHide() override { hooks << "hide"; }
    void FormClose() override { hooks << "close"; }
};

// A dialog opened over a main window, shown and not yet exposed: the window manager is framing it.
struct FramedDialog {
    QWidget main;
    ui::FormBase form{{}, &main};
    QLabel *text = new QLabel(QStringLiteral("Buscando..."), &form);

    void show()
    {
        main.setGeometry(100, 100, 900, 600);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        (new QVBoxLayout(&form))->addWidget(text);
        form.show();
        ASSERT_FALSE(form.testAttribute(Qt::WA_Mapped)) << "the platform exposed the window before the test could frame it";
        ASSERT_TRUE(main.geometry().contains(form.geometry().center())) << "placed over the window it was opened from";
    }

    // Its text grows to three lines, and the window with it.
    void grow()
    {
        text->setText(QStringLiteral("No se pudo conectar.\nSegunda línea.\nTercera línea."));
        form.layout()->activate();
    }
};

} // namespace

TEST(FormBase, PaintsItsBackgroundAtCreationAndTheTitlePanelWhenShown)
{
    RecordingForm form;
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    titleColor = Qt::red;
    form.show();
    EXPECT_EQ(form.panel->palette().color(QPalette::Window), QColor(Qt::red));
    form.hide();
    // A theme changed while the window was hidden shows at the next show.
    titleColor = Qt::green;
    form.show();
    EXPECT_EQ(form.panel->palette().color(QPalette::Window), QColor(Qt::green));
}

TEST(FormBase, HooksRunOnShowHideAndEveryWayOfClosing)
{
    RecordingForm form;
    form.show();
    form.accept();
    EXPECT_EQ(form.hooks, (QStringList{"show", "close", "hide"}));

    form.hooks.clear();
    form.show();
    form.close();
    EXPECT_EQ(form.hooks, (QStringList{"show", "close", "hide"}));

    form.hooks.clear();
    form.show();
    form.hide();
    EXPECT_EQ(form.hooks, (QStringList{"show", "hide"}));
}


namespace {

ui::Message telling(ui::MessageKind kind, const char *text)
{
    return {kind, QStringLiteral("Aviso"), QString::fromUtf8(text), {{ui::Answer::Ok, QStringLiteral("Aceptar")}},
            ui::Answer::Ok, ui::Answer::Ok};
}

// A window that reads several lists as it opens, none of which reads: each tells its failure.
class FormOfLists : public ui::FormBase
{
public:
    FormOfLists() : ui::FormBase({[] { return QColor(Qt::white); }, {}}) {}
    std::function<void()> alsoAtShow;
    bool readsOnceActive = false; // as a window that fills a list once active

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && readsOnceActive)
            ui::MessageBox::ask(telling(ui::MessageKind::Warning, "No se pudo leer la lista de rubros: el servidor no responde."));
        return ui::FormBase::event(event);
    }

    void FormShow() override
    {
        ui::MessageBox::ask(telling(ui::MessageKind::Warning, "No se pudo leer la lista de gastos: el servidor no responde."));
        ui::MessageBox::ask(telling(ui::MessageKind::Error, "No se pudo leer la lista de proveedores: el servidor no responde."));
        ui::MessageBox::ask(telling(ui::MessageKind::Warning, "No se pudo leer la lista de gastos: el servidor no responde."));
        if (alsoAtShow)
            alsoAtShow();
    }
};

} // namespace

// A window tells in one box what it could not read as it opens, as it is shown and once active:
// the worst kind, the lists that failed alike named in one sentence. The box comes once the window
// has opened; what the user does next is told after it. A window of its own that it opens
// meanwhile (a modal one) comes after what was told so far.
TEST(FormBase, WhatAWindowCouldNotReadAsItOpensIsToldInOneBox)
{
    ui::ScriptedAnswers answers;
    FormOfLists form;
    form.readsOnceActive = true;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isOpening(); }));
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(answers.last().text, QStringLiteral("No se pudieron leer la lista de gastos, la lista de proveedores ni la lista "
                                                  "de rubros: el servidor no responde."));
    form.hide();

    form.show();
    ui::MessageBox::ask(telling(ui::MessageKind::Information, "Terminado."));
    ASSERT_EQ(answers.messages().size(), 3) << "the user's next step is told at once, after the window's box";
    EXPECT_EQ(answers.messages().at(1).text, QStringLiteral("No se pudieron leer la lista de gastos ni la lista de proveedores: "
                                                            "el servidor no responde."));
    EXPECT_EQ(answers.last().text, QStringLiteral("Terminado."));
    form.hide();
    form.readsOnceActive = false;

    FormOfLists child;
    qsizetype toldBeforeTheChild = -1;
    child.alsoAtShow = [&] { QTimer::singleShot(0, &child, [&] { child.accept(); }); };
    form.alsoAtShow = [&] {
        QTimer::singleShot(0, &child, [&] { toldBeforeTheChild = answers.messages().size(); });
        child.exec();
    };
    form.show();
    EXPECT_EQ(toldBeforeTheChild, 4) << "the window's own box before the child's loop";
    EXPECT_EQ(answers.messages().size(), 5) << "the child's box as it closes";
    form.hide();
    EXPECT_EQ(answers.messages().size(), 5);
}

// "Aceptar" turned off once the row is saved takes the focus where the next entry starts ("Agregar"),
// not on to the command after it ("Borrar"), where Enter, Enter would delete the row just saved. A
// window with no place to start from keeps the focus off the command that deletes.
TEST(FormBase, TheFocusOfACommandTurnedOffGoesWhereTheNextEntryStartsNeverToBorrar)
{
    for (const bool conAgregar : {true, false}) {
        SCOPED_TRACE(conAgregar ? "with Agregar" : "without it");
        ui::FormBase form({});
        auto *agregar = new QPushButton(QStringLiteral("Agregar"), &form);
        ui::declareCommand(agregar, ui::Command::AddsRow);
        agregar->setVisible(conAgregar);
        auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &form);
        auto *borrar = new QPushButton(QStringLiteral("Borrar"), &form);
        auto *layout = new QHBoxLayout(&form);
        for (QPushButton *b : {agregar, aceptar, borrar})
            layout->addWidget(b);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        aceptar->setFocus();
        ASSERT_TRUE(aceptar->hasFocus());
        aceptar->setEnabled(false);
        EXPECT_FALSE(borrar->hasFocus());
        EXPECT_EQ(agregar->hasFocus(), conAgregar);
        // The user's own moves are theirs.
        borrar->setFocus();
        EXPECT_TRUE(borrar->hasFocus());
    }
}

// A window manager may apply a request that reaches it while it frames a window (a dialog whose
// text grows just after it shows) as if the window stood at the screen's corner, and leave it
// there. Once exposed, a window the program resized while it was being framed stands again where
// it was placed, over the window it was opened from; one left alone stands where the manager put it.
TEST(FormBase, AWindowResizedWhileTheManagerFramesItStandsWhereItWasPlaced)
{
    for (const bool resized : {true, false}) {
        SCOPED_TRACE(resized ? "resized while framed" : "left alone");
        FramedDialog dialog;
        ASSERT_NO_FATAL_FAILURE(dialog.show());
        ui::FormBase &form = dialog.form;
        const QPoint placed = form.geometry().topLeft();
        if (resized)
            dialog.grow();
        // The window system puts the window at the corner before it shows it.
        form.windowHandle()->handle()->setGeometry(QRect(QPoint(0, 0), form.size()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (resized)
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.geometry().topLeft() == placed; }, 5000))
                << "the window stands at (" << form.x() << ", " << form.y() << ")";
        QWindowSystemInterface::flushWindowSystemEvents();
        const QRect theCorner(0, 0, 10, 10);
        if (resized)
            EXPECT_EQ(form.geometry().topLeft(), placed);
        else
            EXPECT_TRUE(theCorner.contains(form.geometry().topLeft())) << "the window system's choice stands";
    }
}

// While the window manager frames a window, the platform may report passing geometries: the size
// the window had before it was laid out, the frame's corner before the manager moves the frame
// where the window asked to stand. The window is not placed anew from them (the manager ends its
// framing where the window asked to stand, and a place fitted from a passing size and frame is the
// screen's top): it asks for nothing, and the window system keeps what it has. A window that grows
// meanwhile asks again, once exposed, for the place it was given over the window it was opened
// from, at its new size.
TEST(FormBase, AWindowIsNotPlacedAnewFromAPassingGeometryReportedWhileItIsFramed)
{
    const QPoint corner(0, 0);
    const QSize firstSize(100, 30);
    struct Case {
        const char *name;
        std::optional<QPoint> at; // none: where it stands
        bool grows; // its content grows after the report, while still framed
    };
    for (const Case &c : {Case{"its first size, at the frame's corner", corner, false},
                          Case{"its first size, where it stands", std::nullopt, false},
                          Case{"its first size at the corner, then the window grows", corner, true}}) {
        SCOPED_TRACE(c.name);
        FramedDialog dialog;
        ASSERT_NO_FATAL_FAILURE(dialog.show());
        ui::FormBase &form = dialog.form;
        const QPoint placed = form.geometry().topLeft();

        const QRect passing(c.at.value_or(placed), firstSize);
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(form.windowHandle(), passing);
        if (c.grows)
            dialog.grow();
        const QSize given = form.size();
        ASSERT_FALSE(form.testAttribute(Qt::WA_Mapped)) << "the report reached the window after its exposure";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        const QRect expected = c.grows ? QRect(placed, given) : passing;
        const auto held = [&form] { return form.windowHandle()->handle()->geometry(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return held() == expected; }, 5000));
        EXPECT_EQ(held().topLeft(), expected.topLeft()) << "the window stands at (" << held().x() << ", " << held().y() << ")";
        EXPECT_EQ(held().size(), expected.size()) << "the window is " << held().width() << "x" << held().height();
    }
}

// "Aceptar" passes the window's checks, then the caller's action, by every path that accepts it:
// a refusal is told, the window stays with what was typed and the focus on the box refused; the
// action runs only once its checks pass, and once only; Cancelar runs neither.
TEST(FormBase, ARefusedAcceptanceKeepsTheWindowWithWhatWasTyped)
{
    ui::FormBase form({});
    auto *numero = new QLineEdit(&form);
    auto *otra = new QLineEdit(&form);
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(numero);
    layout->addWidget(otra);
    form.acceptGate().addCheck([numero] {
        return numero->text() == QStringLiteral("12-A") ? ui::Refusal{QStringLiteral("No es un número."), numero} : ui::Refusal{};
    });
    int acciones = 0;
    bool falla = true;
    const auto accion = [&] {
        ++acciones;
        return falla ? ui::Refusal{QStringLiteral("No se pudo grabar."), otra} : ui::Refusal{};
    };
    form.acceptGate().setAction(accion);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    numero->setText(QStringLiteral("12-A"));
    otra->setFocus();
    {
        ui::ScriptedAnswers answers;
        form.accept();
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text, QStringLiteral("No es un número."));
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(numero->text(), QStringLiteral("12-A"));
    EXPECT_EQ(form.focusWidget(), numero);
    EXPECT_EQ(numero->selectedText(), QStringLiteral("12-A"));
    EXPECT_EQ(acciones, 0);

    numero->setText(QStringLiteral("12"));
    {
        ui::ScriptedAnswers answers;
        form.done(QDialog::Accepted);
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text, QStringLiteral("No se pudo grabar."));
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), otra);
    EXPECT_EQ(acciones, 1);

    falla = false;
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(acciones, 2);

    // The action went with the window: a later acceptance, a later caller's, does not run it.
    form.show();
    form.accept();
    EXPECT_EQ(acciones, 2);
    form.show();
    numero->setText(QStringLiteral("12-A"));
    form.acceptGate().setAction(accion);
    form.reject();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(acciones, 2);
}
