#pragma once

#include "platform/ui/MessageBox.h"

#include <QList>

namespace ui {

// A scripted answerer for tests: while it lives every message box is recorded instead of shown
// and answered from the script in order; once the script runs out, each message gets its
// default answer. The previous answerer comes back when it goes.
//
//     ui::ScriptedAnswers answers({ui::Answer::No});
//     window.BtnBorrarClick();
//     EXPECT_EQ(answers.messages().size(), 1);
class ScriptedAnswers
{
public:
    explicit ScriptedAnswers(QList<Answer> script = {});
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers &) = delete;
    ScriptedAnswers &operator=(const ScriptedAnswers &) = delete;

    void push(Answer answer);
    const QList<Message> &messages() const { return messages_; }
    const Message &last() const { return messages_.last(); }

private:
    Answer answer(const Message &message);

    QList<Answer> script_;
    QList<Message> messages_;
    Answerer previous_;
};

} // namespace ui
