#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace ui {

enum class MessageKind { Warning, Information, Error, Confirmation };

// What the user answered. The values are the classic dialog results (OK 1, Cancel 2, Yes 6,
// No 7), so callers that hand the number on keep their meaning.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageButton {
    Answer answer = Answer::Ok;
    QString text;  // as shown, with its "&" accelerator
};

struct Message {
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    QList<MessageButton> buttons;
    Answer defaultAnswer = Answer::Ok;  // the button Enter presses
    Answer escapeAnswer = Answer::Ok;   // the answer when the box is closed without a button
};

// Decides a message instead of a person. Tests install one (see ScriptedAnswers) so that no
// test waits on a modal box.
using Answerer = std::function<Answer(const Message &)>;

// Every message box of the programs goes through here: a modal QMessageBox with the message's
// icon, title, text and buttons, unless an answerer is installed. Never while a transaction
// scope is open (see ScopeCheck.h): a box kept by a gathering that comes due inside a scope (a
// window's opening may end inside the events an operation lets through as it draws) waits, in
// order, until no scope is open.
class MessageBox
{
public:
    static Answer ask(const Message &message);
    // `text` saying once that nothing was saved: a later "no se guardó ningún cambio" or "no se
    // cambió ningún dato" goes with the word or sign that joined it ("…; la operación se canceló
    // y no se guardó ningún cambio." reads "…; la operación se canceló."), or with its line or
    // sentence when it stood alone. Every box's text passes through it.
    static QString nothingSavedSaidOnce(const QString &text);

    // Installs `answerer` (an empty one restores the real boxes) and returns the previous one.
    static Answerer setAnswerer(Answerer answerer);

    // While one lives, the boxes that only tell (a single button) are kept, not shown, and when
    // it goes they are shown as one box: the worst kind among them, each text once. So a window
    // that reads several lists as it opens tells their failures in one box. A question shows
    // what was kept first; so does a window's own loop (Interruption), which the user works in.
    class Gathering
    {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering &) = delete;
        Gathering &operator=(const Gathering &) = delete;

    private:
        QList<Message> kept_;
    };
    // A gathering that lasts across several events: a window's opening, which is its FormShow,
    // its first paint (its lists read their rows) and its activation. It keeps the boxes raised
    // while one of its Parts lives and shows them as one box when it goes. A box shown meanwhile
    // by anything else (the user's next action) shows what it kept first, so the order holds.
    class HeldGathering
    {
    public:
        HeldGathering();
        ~HeldGathering();
        HeldGathering(const HeldGathering &) = delete;
        HeldGathering &operator=(const HeldGathering &) = delete;

        class Part
        {
        public:
            explicit Part(HeldGathering &held);
            ~Part();
            Part(const Part &) = delete;
            Part &operator=(const Part &) = delete;
        };

    private:
        QList<Message> kept_;
    };
    // A window's own loop (a modal window) while a Gathering lives: what was kept is shown now,
    // and the boxes of the loop are shown as they come, until this goes.
    class Interruption
    {
    public:
        Interruption();
        ~Interruption();
        Interruption(const Interruption &) = delete;
        Interruption &operator=(const Interruption &) = delete;
    };
};

} // namespace ui
