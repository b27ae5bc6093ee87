#include "platform/ui/InputBox.h"

#include "platform/ui/ScopeCheck.h"

#include <QApplication>
#include <QInputDialog>

namespace ui {

namespace {

InputBox::Answerer &installedAnswerer()
{
    static InputBox::Answerer answerer;
    return answerer;
}

} // namespace

std::optional<QString> InputBox::ask(const QString &caption, const QString &prompt, const QString &value)
{
    checkNoScopeOpen(caption);
    if (const Answerer &answerer = installedAnswerer())
        return answerer({caption, prompt, value});
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

InputBox::Answerer InputBox::setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(installedAnswerer());
    installedAnswerer() = std::move(answerer);
    return previous;
}

ScriptedInput::ScriptedInput(QList<std::optional<QString>> script)
    : script_(std::move(script)), previous_(InputBox::setAnswerer([this](const InputBox::Request &request) {
          requests_.append(request);
          return script_.isEmpty() ? std::optional<QString>(request.value) : script_.takeFirst();
      }))
{
}

ScriptedInput::~ScriptedInput()
{
    InputBox::setAnswerer(std::move(previous_));
}

} // namespace ui
