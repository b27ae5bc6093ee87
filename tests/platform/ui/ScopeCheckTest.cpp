#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScopeCheck.h"
#include "platform/ui/ScriptedAnswers.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What waits for the user in these cases: a message, an input box, a modal window.
const struct {
    const char *name;
    std::function<void()> show;
} waits[] = {
    {"a message box",
     [] {
         ui::Message message;
         message.kind = ui::MessageKind::Error;
         message.text = "No se pudo guardar.";
         ui::MessageBox::ask(message);
     }},
    {"an input box", [] { ui::InputBox::ask("Agregar problema", "Descripción:"); }},
    {"a modal window",
     [] {
         QDialog window;
         window.setWindowTitle("Nuevo período");
         QTimer::singleShot(0, &window, &QDialog::reject);
         window.exec();
     }},
};

// While it lives, what the check reports is recorded here instead of failing the test.
struct RecordedBreaches {
    QStringList what;
    ui::ScopeBreachHandler previous = ui::setScopeBreachHandler([this](const QString &w) { what << w; });
    ~RecordedBreaches() { ui::setScopeBreachHandler(previous); }
};

} // namespace

// Anything that waits for the user while an operation's scope holds the office's write lock is
// reported, on every data folder; once the scope has ended (committed or not), nothing is.
TEST(ScopeCheck, WhatWaitsForTheUserInsideAScopeIsReported)
{
    QTemporaryDir folder;
    db::Error error;
    const auto database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();
    ui::ScriptedAnswers answers;
    ui::ScriptedInput input;
    for (const auto &wait : waits) {
        SCOPED_TRACE(wait.name);
        RecordedBreaches breaches;
        {
            db::Transaction scope(*database);
            EXPECT_TRUE(db::Transaction::anyOpen());
            {
                db::Transaction inner(*database);
                ASSERT_TRUE(inner.commit());
            }
            wait.show();
            EXPECT_EQ(breaches.what.size(), 1);
            ASSERT_TRUE(scope.commit());
        }
        EXPECT_FALSE(db::Transaction::anyOpen());
        wait.show();
        {
            db::Transaction rolledBack(*database);
        }
        wait.show();
        EXPECT_EQ(breaches.what.size(), 1);
    }
}

TEST(ScopeCheck, TheWorkOfAScopeIsToldOnceTheScopeHasEnded)
{
    QTemporaryDir folder;
    db::Error error;
    const auto database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();
    ASSERT_TRUE(database->execute("CREATE TABLE Notas (Texto VARCHAR)", {}, &error)) << error.message.toStdString();
    bool openWhileWorking = false;
    const db::Error failed = db::Transaction::run(*database, [&](db::Error &e) {
        openWhileWorking = db::Transaction::anyOpen();
        database->execute("INSERT INTO Notas (Texto) VALUES ('uno')", {}, &e);
        e = {db::ErrorKind::Io, "No hay lugar en el disco."};
        return false;
    });
    EXPECT_TRUE(openWhileWorking);
    EXPECT_FALSE(db::Transaction::anyOpen());
    EXPECT_EQ(failed.message, "No hay lugar en el disco.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM Notas").value_or(QVariant()).toInt(), 0);

    const db::Error silent = db::Transaction::run(*database, [](db::Error &) { return false; });
    EXPECT_TRUE(silent.isError());
    EXPECT_FALSE(silent.message.isEmpty());

    const db::Error stored = db::Transaction::run(*database, [&](db::Error &e) {
        return database->execute("INSERT INTO Notas (Texto) VALUES ('dos')", {}, &e);
    });
    EXPECT_FALSE(stored.isError()) << stored.message.toStdString();
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM Notas").value_or(QVariant()).toInt(), 1);
}

// A box kept while a window opens comes due when the opening ends, which may be inside the events
// an operation lets through as it draws: it is shown once the operation's scope has ended, and
// never inside it, whichever keeper lets it go.
TEST(ScopeCheck, AKeptBoxThatComesDueInsideAScopeIsShownOnceTheScopeHasEnded)
{
    QTemporaryDir folder;
    db::Error error;
    const auto database = db::Database::open(folder.path(), &error);
    ASSERT_TRUE(database) << error.message.toStdString();
    const auto telling = [](const char *text) {
        return ui::Message{ui::MessageKind::Warning, "Aviso", QString::fromUtf8(text), {{ui::Answer::Ok, "Aceptar"}}};
    };
    // Each keeper keeps the box before the scope begins, and lets it go inside the scope.
    const struct {
        const char *name;
        std::function<void(const std::function<void()> &insideTheScope)> keep;
    } keepers[] = {
        {"a gathering",
         [&](const std::function<void()> &insideTheScope) {
             auto gathering = std::make_unique<ui::MessageBox::Gathering>();
             ui::MessageBox::ask(telling("No se pudo leer la lista de rubros: el servidor no responde."));
             insideTheScope();
             gathering.reset();
         }},
        {"a held gathering",
         [&](const std::function<void()> &insideTheScope) {
             auto held = std::make_unique<ui::MessageBox::HeldGathering>();
             {
                 ui::MessageBox::HeldGathering::Part part(*held);
                 ui::MessageBox::ask(telling("No se pudo leer la lista de rubros: el servidor no responde."));
             }
             insideTheScope();
             held.reset();
         }},
        {"an interruption",
         [&](const std::function<void()> &insideTheScope) {
             ui::MessageBox::Gathering gathering;
             ui::MessageBox::ask(telling("No se pudo leer la lista de rubros: el servidor no responde."));
             insideTheScope();
             ui::MessageBox::Interruption loop;
         }},
    };
    for (const auto &keeper : keepers) {
        SCOPED_TRACE(keeper.name);
        ui::ScriptedAnswers answers;
        RecordedBreaches breaches;
        std::unique_ptr<db::Transaction> scope;
        keeper.keep([&] { scope = std::make_unique<db::Transaction>(*database); });
        ASSERT_TRUE(db::Transaction::anyOpen());
        QCoreApplication::processEvents();
        EXPECT_TRUE(answers.messages().isEmpty()) << "shown inside the scope";
        EXPECT_TRUE(scope->commit());
        scope.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.messages().size() == 1; }, 5000));
        ASSERT_EQ(answers.messages().size(), 1);
        EXPECT_EQ(answers.last().text.toStdString(), "No se pudo leer la lista de rubros: el servidor no responde.");
        EXPECT_TRUE(breaches.what.isEmpty());
    }
}
