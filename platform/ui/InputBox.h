#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ui {

// The classic input box: a caption, a prompt and a line edit proposing `value`. Returns the text
// typed when the user accepts and nothing when the box is cancelled. With `check` (why a text
// cannot be taken; empty when it can), a text refused is told and the box stays, with the text
// as typed and selected, until the user types one it takes or cancels: the caller never gets a
// text it would refuse. Tests install an answerer (see ScriptedInput) so that no test waits on a
// modal box.
class InputBox
{
public:
    using Check = std::function<QString(const QString &text)>;
    struct Request {
        QString caption;
        QString prompt;
        QString value;   // the text the box shows: proposed, or typed and refused
        QString refusal; // what was told of `value` when the box shows it again
    };
    using Answerer = std::function<std::optional<QString>(const Request &)>;

    static std::optional<QString> ask(const QString &caption, const QString &prompt, const QString &value = {},
                                      const Check &check = {});
    // Installs `answerer` (an empty one restores the real box) and returns the previous one.
    static Answerer setAnswerer(Answerer answerer);
};

// For tests: while it lives every input box is recorded and answered from the script in order
// (nothing = cancelled); once the script runs out, each box is accepted with its proposed text,
// and a box shown again with a refused text is cancelled.
class ScriptedInput
{
public:
    explicit ScriptedInput(QList<std::optional<QString>> script = {});
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput &) = delete;
    ScriptedInput &operator=(const ScriptedInput &) = delete;

    const QList<InputBox::Request> &requests() const { return requests_; }

private:
    QList<std::optional<QString>> script_;
    QList<InputBox::Request> requests_;
    InputBox::Answerer previous_;
};

} // namespace ui
