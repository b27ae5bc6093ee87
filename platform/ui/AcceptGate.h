#pragma once

#include "platform/ui/MessageBox.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

namespace ui {

// What a window's "Aceptar" refuses: the message the user is told, in a box of `kind`, and the
// box it is about, which gets the focus with its text selected. No message: nothing refused,
// unless it was told already where it failed (an operation that told its own failure).
struct Refusal {
    Refusal() = default;
    Refusal(QString message, QWidget *box = nullptr, MessageKind kind = MessageKind::Error)
        : message(std::move(message)), box(box), kind(kind)
    {
    }
    // A refusal when `failed`, told already; nothing refused otherwise.
    static Refusal toldIf(bool failed)
    {
        Refusal refusal;
        refusal.toldAlready = failed;
        return refusal;
    }

    bool refuses() const { return !message.isEmpty() || toldAlready; }

    QString message;
    QPointer<QWidget> box;
    MessageKind kind = MessageKind::Error;
    bool toldAlready = false;
};

// What a window passes before "Aceptar" closes it, by whatever path (the button, Enter on the
// default button, accept()). A refusal keeps the window as it was, with everything typed in it:
// so a value the window gathers is never handed to its caller to be refused there, after the
// window and what was typed in it are gone.
//
// - Checks hold for the life of the window: what its boxes admit (a cheque number, an amount).
// - An action holds for the next acceptance only: what the caller does with the values (a row
//   written, a charge booked). It runs after the checks; when it fails, its refusal keeps the
//   window with what was typed, so the user can correct it or cancel. It is dropped when the
//   window closes, so it never runs for another caller of a shared window.
//
// A refusal is told once every check or action has returned: no transaction scope is open then.
class AcceptGate
{
public:
    void addCheck(std::function<Refusal()> check);
    void setAction(std::function<Refusal()> action);
    void dropAction();

    // Runs the checks in the order added, then the action; the first refusal is told and its
    // box takes the focus. True when the window may close.
    bool pass();

private:
    QList<std::function<Refusal()>> checks_;
    std::function<Refusal()> action_;
};

// Tells `refusal` and gives its box the focus, its text selected.
void tellRefusal(const Refusal &refusal);

} // namespace ui
