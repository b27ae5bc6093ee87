#include "platform/ui/InputBox.h"

#include "platform/ui/ScopeCheck.h"
#include "platform/ui/TitleWidth.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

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
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(value);
    // The box sizes itself from its contents: its line edit is what is kept wide enough for the
    // caption, the box's margins aside.
    if (auto *edit = box.findChild<QLineEdit *>()) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(widthForTitle(box, caption) - margins.left() - margins.right());
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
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
