/*
 * Records each message, then takes the reply from the front of a queue that push() extends.
 */
#include "platform/ui/ScriptedAnswers.h"

namespace ui {

ScriptedAnswers::ScriptedAnswers(QList<Answer> script)
    : script_(std::move(script)),
      previous_(MessageBox::setAnswerer([this](const Message &message) { return answer(message); }))
{
}

ScriptedAnswers::~ScriptedAnswers()
{
    // The installed lambda captures this, so it must be replaced before the object goes.
    MessageBox::setAnswerer(std::move(previous_));
}

void ScriptedAnswers::push(Answer answer)
{
    script_.append(answer);
}

Answer ScriptedAnswers::answer(const Message &message)
{
    messages_.append(message);
    return script_.isEmpty() ? message.defaultAnswer : script_.takeFirst();
}

} // namespace ui
